/*
 * Translates the browser's touch and mouse events on the canvas into finger and mouse calls on the
 * engine's input. Static handlers receive the object as user data, reduce the event type to a
 * small kind and call touch or mouse, which convert the position to canvas pixels first. A map
 * from browser touch identifiers to engine fingers ties the moves and the end of a touch to its
 * press.
 */
#include "app/web/page_input.h"

#include <emscripten/html5.h>

#include "app/web/page_elements.h"
#include "engine/input/input.h"

namespace web {

namespace {

// Travels as a plain int, since the public methods take int and this type is local to the file.
enum Kind { kPress, kMove, kRelease, kCancel };

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto* self = static_cast<PageInput*>(data);
  int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? kPress
             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove
             : type == EMSCRIPTEN_EVENT_TOUCHEND  ? kRelease
                                                  : kCancel;
  // The event also lists fingers that did not change. With two fingers down and one moving, just
  // the moving one is passed on.
  for (int i = 0; i < e->numTouches; ++i)
    if (e->touches[i].isChanged)
      self->touch(kind, e->touches[i].identifier, e->touches[i].targetX, e->touches[i].targetY);
  return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto* self = static_cast<PageInput*>(data);
  int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? kPress : type == EMSCRIPTEN_EVENT_MOUSEUP ? kRelease : kMove;
  self->mouse(kind, e->button, e->targetX, e->targetY);
  return EM_FALSE;
}

}  // namespace

// The browser side keeps this pointer, so the object must stay alive and in place while events can
// arrive.
void PageInput::listen() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, onMouse);
}

bool PageInput::toPixels(double cssX, double cssY, float& px, float& py) const {
  double cssW = 0, cssH = 0;
  int w = 0, h = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  // A canvas without a size on the page would cause a division by zero; the callers drop the event
  // instead.
  if (cssW <= 0 || cssH <= 0) return false;
  // The canvas can have more pixels than its CSS size. At 400 by 800 CSS and 800 by 1600 pixels,
  // the point (100, 200) becomes (200, 1200), because y is counted from the bottom.
  px = static_cast<float>(cssX * w / cssW);
  py = static_cast<float>((cssH - cssY) * h / cssH);
  return true;
}

int PageInput::fingerFor(long identifier) {
  auto it = fingers_.find(identifier);
  // A repeated press with a known identifier keeps its finger.
  if (it != fingers_.end()) return it->second;
  int id = 0;
  // Tries ids upward from 0. With 0 and 2 in use, 0 is taken, 1 is free, and the break leaves
  // before the increment, so 1 is returned.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& f : fingers_) taken = taken || f.second == id;
    if (!taken) break;
  }
  fingers_[identifier] = id;
  return id;
}

void PageInput::touch(int kind, long identifier, double cssX, double cssY) {
  float px = 0, py = 0;
  if (!toPixels(cssX, cssY, px, py)) return;
  if (kind == kPress) {
    input_.pressFinger(fingerFor(identifier), {px, py});
    return;
  }
  auto it = fingers_.find(identifier);
  // Moves and ends without a known press are ignored, such as those of a touch that releaseAll has
  // already let go.
  if (it == fingers_.end()) return;
  if (kind == kMove) {
    input_.moveFinger(it->second, {px, py});
    return;
  }
  if (kind == kRelease)
    input_.releaseFinger(it->second);
  else
    input_.cancelFinger(it->second);
  // Frees the id for the next press, and comes last because the calls above still read it through
  // the iterator.
  fingers_.erase(it);
}

void PageInput::mouse(int kind, int button, double cssX, double cssY) {
  float px = 0, py = 0;
  if (!toPixels(cssX, cssY, px, py)) return;
  // DOM buttons: 0 left, 1 middle, 2 right; the engine's: 0 left, 1 right, 2 middle.
  int b = button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
  // Moves are passed on whatever the button; presses and releases of buttons without a mapping,
  // where b is -1, are dropped.
  if (kind == kMove) {
    input_.moveMouse({px, py});
  } else if (b >= 0 && kind == kPress) {
    input_.pressMouse(b, {px, py});
    // Remembers the left button alone, the one releaseAll lets go.
    mouseDown_ = mouseDown_ || b == 0;
  } else if (b >= 0 && kind == kRelease) {
    input_.releaseMouse(b);
    if (b == 0) mouseDown_ = false;
  }
}

void PageInput::releaseAll() {
  // Touches are cancelled, not released, so the engine hears of them the same way as when the
  // browser cancels a touch.
  for (auto& f : fingers_) input_.cancelFinger(f.second);
  fingers_.clear();
  if (mouseDown_) input_.releaseMouse(0);
  mouseDown_ = false;
}

}  // namespace web
