/*
 * Chooses between two motions on enable: a repeating half turn relative to the current angle, or a
 * single delayed turn to a fixed one.
 */
#include "ui/rotation_enable.h"

#include "engine/tween/tween_manager.h"

namespace ui {

namespace {
constexpr float kTurnSeconds = 0.8f;
constexpr double kRepeatSeconds = 5;
}  // namespace

void rotationEnable::onEnable() {
  if (loop) {
    rotate();
    // The first repeat comes only after 5 s, hence the direct call above for the turn at time 0.
    invokeRepeating("rotate", kRepeatSeconds, kRepeatSeconds);
    return;
  }
  // Set at once, so the object already stands side-on while the delay runs.
  transform().setLocalEulerAngles({0, 90, 0});
  world().tweens().localRotate(transform(), {0, 0, 0}, kTurnSeconds).setDelay(startdelay);
}

void rotationEnable::rotate() {
  // To (0, y + 180, 0): upright first, then half a turn on about y.
  transform().setLocalEulerAngles({0, transform().localEulerAngles().y, 0});
  world().tweens().rotateBy(transform(), {0, 180, 0}, kTurnSeconds);
}

void rotationEnable::reflect(engine::TypeBuilder<rotationEnable>& b) {
  b.field("startdelay", &rotationEnable::startdelay)
      .field("loop", &rotationEnable::loop)
      .op("rotate", &rotationEnable::rotate);
}

}  // namespace ui
