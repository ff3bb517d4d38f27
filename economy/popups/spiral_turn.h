#pragma once
// The decorative spirals behind the pop-ups and the skin picture all turn the same way.
#include "engine/engine.h"

namespace economy {

inline constexpr float kSpiralDegreesPerSecond = -60.f;

inline void turnSpiral(engine::GameObject* spiral, float frameSeconds) {
  if (spiral) spiral->transform().rotate({0, 0, kSpiralDegreesPerSecond * frameSeconds});
}

}  // namespace economy
