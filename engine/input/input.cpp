/*
 * Turns raw finger and mouse events, queued at any time, into one settled state per frame.
 * beginFrame drives it: ended fingers go, a scripted drag queues its next event, the queues are
 * applied, and the touches, buttons and primary pointer are rebuilt from the result. Scripted
 * drags and mouse button 0 use the same finger queue as real touches, so they follow the same
 * rules. An event that comes after a phase or button change in the same frame stays queued for a
 * later one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

namespace {
bool endsTouch(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
// Began, Ended and Canceled are the phases a finger can only take once per frame.
bool changesPhase(TouchPhase p) { return p == TouchPhase::Began || endsTouch(p); }
bool validButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
}  // namespace

bool Input::mouseButton(int button) const { return validButton(button) && buttons_[button].held; }
bool Input::mouseButtonDown(int button) const { return validButton(button) && buttons_[button].down; }
bool Input::mouseButtonUp(int button) const { return validButton(button) && buttons_[button].up; }

void Input::pressFinger(int fingerId, Vec2 position) {
  fingerEvents_.push_back({EventKind::Press, fingerId, position});
}
void Input::moveFinger(int fingerId, Vec2 position) { fingerEvents_.push_back({EventKind::Move, fingerId, position}); }
void Input::releaseFinger(int fingerId) { fingerEvents_.push_back({EventKind::Release, fingerId, {}}); }
void Input::cancelFinger(int fingerId) { fingerEvents_.push_back({EventKind::Cancel, fingerId, {}}); }

void Input::pressMouse(int button, Vec2 position) {
  // Button events carry no position, so for buttons 1 and 2 this move is what brings the pointer
  // to the click.
  moveMouse(position);
  if (button == 0)
    pressFinger(kMouseFinger, position);
  else if (validButton(button))
    buttonEvents_.push_back({button, true});
}

void Input::moveMouse(Vec2 position) {
  hoverPending_ = true;
  hoverPosition_ = position;
  moveFinger(kMouseFinger, position);  // dropped when the button is up
}

void Input::releaseMouse(int button) {
  if (button == 0)
    releaseFinger(kMouseFinger);
  else if (validButton(button))
    buttonEvents_.push_back({button, false});
}

void Input::scriptDrag(float dx, float dy, int frames) { scriptDragFrom(screenSize_ * 0.5f, dx, dy, frames); }

void Input::scriptDragFrom(Vec2 start, float dx, float dy, int frames) {
  ScriptedDrag d;
  d.start = start;
  // With no frames there are no offsets: dx and dy are ignored and the drag is a press, then a
  // release, as scriptTap needs. For dx 10 over 3 frames the offsets are 3, 7 and 10, so the
  // deltas are 3, 4 and 3.
  int n = std::max(frames, 0);
  for (int i = 1; i <= n; ++i) {
    // Whole pixels along the way and the exact total at the end, so the deltas sum to (dx, dy).
    if (i == n)
      d.offsets.push_back({dx, dy});
    else
      d.offsets.push_back({static_cast<float>(std::round(static_cast<double>(dx) * i / n)),
                           static_cast<float>(std::round(static_cast<double>(dy) * i / n))});
  }
  drags_.push_back(std::move(d));
}

Input::Finger* Input::finger(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// Lowest id that no finger holds and no queued event names; without the queue check, a finger
// whose press is still waiting could share its id with a scripted one.
int Input::freeFingerId() const {
  for (int id = 0;; ++id) {
    bool used =
        std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }) ||
        std::any_of(fingerEvents_.begin(), fingerEvents_.end(), [id](const FingerEvent& e) { return e.finger == id; });
    if (!used) return id;
  }
}

// Queues one event per frame: with 3 offsets, step 0 presses, steps 1 to 3 move and step 4
// releases.
void Input::runScriptStep() {
  if (drags_.empty()) return;
  ScriptedDrag& d = drags_.front();
  int moves = static_cast<int>(d.offsets.size());
  if (d.step == 0) {
    d.finger = freeFingerId();
    pressFinger(d.finger, d.start);
  } else if (d.step <= moves) {
    moveFinger(d.finger, d.start + d.offsets[static_cast<size_t>(d.step - 1)]);
  } else {
    releaseFinger(d.finger);
    // `d` refers to the front element, so it must not be used after this; the next drag starts on
    // the following frame.
    drags_.pop_front();
    return;
  }
  ++d.step;
}

void Input::applyFingerEvents() {
  std::deque<FingerEvent> later;
  std::vector<int> held;  // fingers with a deferred event: their later events wait too, in order
  for (const FingerEvent& e : fingerEvents_) {
    if (std::find(held.begin(), held.end(), e.finger) != held.end()) {
      later.push_back(e);
      continue;
    }
    Finger* f = finger(e.finger);
    // beginFrame has reset the phases to Stationary, so a changed phase here was set earlier in
    // this pass. Press, move and release fed together give Began now; the move and release both
    // wait, and the next frame ends the touch at the moved position.
    if (f && changesPhase(f->phase)) {
      held.push_back(e.finger);
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case EventKind::Press:
        if (f)
          f->position = e.position;
        else
          fingers_.push_back({e.finger, e.position, e.position, TouchPhase::Began});
        break;
      case EventKind::Move:
        if (f) f->position = e.position;
        break;
      case EventKind::Release:
      case EventKind::Cancel:
        if (f) f->phase = e.kind == EventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    }
  }
  fingerEvents_.swap(later);
}

void Input::applyButtonEvents() {
  bool changed[kMouseButtons] = {};
  // Button 0 is left out because updatePrimary derives it from the primary finger.
  for (int b = 1; b < kMouseButtons; ++b) buttons_[b].down = buttons_[b].up = false;
  std::deque<ButtonEvent> later;
  std::vector<int> held;
  for (const ButtonEvent& e : buttonEvents_) {
    if (changed[e.button] || std::find(held.begin(), held.end(), e.button) != held.end()) {
      held.push_back(e.button);
      later.push_back(e);
      continue;
    }
    ButtonState& s = buttons_[e.button];
    // A repeat of the current state is dropped without using up the button's one change per frame.
    if (e.down == s.held) continue;
    s.held = e.down;
    (e.down ? s.down : s.up) = true;
    changed[e.button] = true;
  }
  buttonEvents_.swap(later);
}

// The primary finger keeps its role through its ending frame, so button 0 reports up once, and
// loses it after beginFrame erases the finger. Only a finger in its Began frame can take over, not
// one already down.
void Input::updatePrimary() {
  if (primaryFinger_ >= 0 && !finger(primaryFinger_)) primaryFinger_ = -1;
  if (primaryFinger_ < 0)
    for (const Finger& f : fingers_)
      if (f.phase == TouchPhase::Began) {
        primaryFinger_ = f.id;
        break;
      }
  const Finger* p = primaryFinger_ >= 0 ? finger(primaryFinger_) : nullptr;
  ButtonState& b0 = buttons_[0];
  b0.down = p && p->phase == TouchPhase::Began;
  b0.up = p && endsTouch(p->phase);
  b0.held = p && !b0.up;
  if (hoverPending_) mousePosition_ = hoverPosition_;
  hoverPending_ = false;
  // Comes after the hover position so that the primary finger wins.
  if (p) mousePosition_ = p->position;
}

void Input::beginFrame() {
  // Done before the script step so that the next drag can reuse the id just freed.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return endsTouch(f.phase); }),
                 fingers_.end());
  runScriptStep();
  for (Finger& f : fingers_) {
    f.lastFramePosition = f.position;
    f.phase = TouchPhase::Stationary;
  }
  applyFingerEvents();
  touches_.clear();
  for (Finger& f : fingers_) {
    if (!changesPhase(f.phase))
      f.phase = f.position == f.lastFramePosition ? TouchPhase::Stationary : TouchPhase::Moved;
    Vec2 delta = f.phase == TouchPhase::Began ? Vec2{} : f.position - f.lastFramePosition;
    touches_.push_back({f.id, f.phase, f.position, delta});
  }
  applyButtonEvents();
  updatePrimary();
}

}  // namespace engine
