/*
 * Moves the object along one arc, up and back in y while z falls steadily, after StartBounceBack;
 * calls made during a bounce are ignored.
 */
#include "ui/bounce_back_animation.h"

#include <algorithm>
#include <numbers>

namespace ui {

void BounceBackAnimation::StartBounceBack() {
  if (isBouncingBack) return;
  isBouncingBack = true;
  elapsedTime = 0;
}

void BounceBackAnimation::update() {
  if (!isBouncingBack) return;
  elapsedTime += static_cast<float>(world().time().deltaTime);
  // A duration of 0 or less finishes in one update and avoids the division.
  const float u = duration > 0 ? std::clamp(elapsedTime / duration, 0.f, 1.f) : 1.f;
  const engine::Vec3 o = originalPosition;
  // Computed from originalPosition each time, so errors do not build up. Halfway, y is up by
  // distance and z down by half of movementSpeed.
  transform().setPosition({o.x, o.y + distance * std::sin(std::numbers::pi_v<float> * u), o.z - u * movementSpeed});
  if (u >= 1) isBouncingBack = false;
}

void BounceBackAnimation::reflect(engine::TypeBuilder<BounceBackAnimation>& b) {
  b.field("duration", &BounceBackAnimation::duration)
      .field("distance", &BounceBackAnimation::distance)
      .field("movementSpeed", &BounceBackAnimation::movementSpeed)
      .field("originalPosition", &BounceBackAnimation::originalPosition)
      .field("isBouncingBack", &BounceBackAnimation::isBouncingBack)
      .field("elapsedTime", &BounceBackAnimation::elapsedTime)
      .op("StartBounceBack", &BounceBackAnimation::StartBounceBack);
}

}  // namespace ui
