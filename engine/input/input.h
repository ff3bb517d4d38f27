#pragma once
// Touches and mouse buttons for the current frame. The window (or a scripted run) feeds raw
// events at any time; beginFrame() turns them into this frame's state, so every component sees
// the same touches all frame long.
//
// Positions are screen pixels with the origin at the bottom-left and y up.
// A finger changes phase at most once per frame: a press and release fed between two frames
// arrive as Began on one frame and Ended on the next, so no tap is lost.
// Mouse button 0 is the primary pointer: a mouse drag is one touch (finger 0), and the first
// finger down also drives mouseButton(0) and mousePosition(), as on a phone.
#include <deque>
#include <vector>

#include "engine/input/touch.h"
#include "engine/math.h"

namespace engine {

class Input {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kMouseButtons = 3;

  // ---- read during a frame
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws std::out_of_range for an index outside 0..touchCount()-1.
  const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseButton(int button) const;
  bool mouseButtonDown(int button) const;
  bool mouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mousePosition_; }

  // ---- fed by the window; each takes effect at the next beginFrame()
  void pressFinger(int fingerId, Vec2 position);
  void moveFinger(int fingerId, Vec2 position);
  void releaseFinger(int fingerId);
  void cancelFinger(int fingerId);
  void pressMouse(int button, Vec2 position);
  void moveMouse(Vec2 position);
  void releaseMouse(int button);

  // ---- scripted runs
  // Presses a finger at the screen centre on the next frame, moves it over `frames` frames so
  // the per-frame deltaPosition values add up to exactly (dx, dy) (whole pixels per frame, the
  // remainder on the last), then releases it. Drags queue behind each other.
  void scriptDrag(float dx, float dy, int frames);
  void scriptDragFrom(Vec2 start, float dx, float dy, int frames);
  // Began on one frame, Ended on the next.
  void scriptTap(Vec2 position) { scriptDragFrom(position, 0, 0, 0); }
  bool scripting() const { return !drags_.empty(); }
  // Where scripted drags start; the window sets the real screen size.
  void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  Vec2 screenSize() const { return screenSize_; }

  void beginFrame();

 private:
  enum class EventKind { Press, Move, Release, Cancel };
  struct FingerEvent {
    EventKind kind;
    int finger;
    Vec2 position;
  };
  struct ButtonEvent {
    int button;
    bool down;
  };
  struct Finger {
    int id;
    Vec2 position;
    Vec2 lastFramePosition;
    TouchPhase phase;
  };
  struct ButtonState {
    bool held = false, down = false, up = false;
  };
  struct ScriptedDrag {
    Vec2 start;
    std::vector<Vec2> offsets;  // finger position after each moving frame, from the start
    int step = 0;
    int finger = -1;
  };

  void runScriptStep();
  void applyFingerEvents();
  void applyButtonEvents();
  void updatePrimary();
  Finger* finger(int id);
  int freeFingerId() const;

  std::deque<FingerEvent> fingerEvents_;
  std::deque<ButtonEvent> buttonEvents_;
  std::deque<ScriptedDrag> drags_;
  std::vector<Finger> fingers_;  // in press order
  std::vector<Touch> touches_;
  ButtonState buttons_[kMouseButtons];
  int primaryFinger_ = -1;
  bool hoverPending_ = false;
  Vec2 hoverPosition_;
  Vec2 mousePosition_;
  Vec2 screenSize_{1080, 1920};
};

}  // namespace engine
