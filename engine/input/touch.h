#pragma once
// One finger on the screen as components see it during a frame.
#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* touchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels, origin at the bottom-left, y up
  Vec2 deltaPosition;  // movement since the last frame
};

}  // namespace engine
