/*
 * Refreshes the obstacle's label, ends the obstacle when nothing would be left, and starts or
 * pauses its tweens. UpdateValue only reads Value, so lowering it is up to the caller.
 */
#include "track/reduce_able_object.h"

#include <algorithm>

#include "engine/tween/tween_manager.h"
#include "player/trigger_controller.h"

namespace track {

void ReduceAbleObject::UpdateValue(float _speed) {
  // At 0 the label keeps its last text instead of showing "-0".
  if (Value != 0 && Text) Text->setText("-" + std::to_string(Value));
  const float left = static_cast<float>(Value) * (1.f - std::clamp(_speed, 0.f, 1.f));
  // The cast drops the fraction, so less than 1 left completes it: Value 3 at _speed 0.7 leaves
  // 0.9 and ends, at 0.5 it leaves 1.5 and stays.
  if (static_cast<int>(left) == 0) oncomplete();
}

void ReduceAbleObject::oncomplete() {
  gameObject().setActive(false);
  if (TriggerController* rules = TriggerController::Instance(world()).get())
    if (rules->DecreaseNumAudio) rules->DecreaseNumAudio->gameObject().setActive(false);
}

void ReduceAbleObject::pausetween() {
  world().tweens().pause(gameObject());
  world().log().info("PauseTween");
}

void ReduceAbleObject::SetScaleDown() {
  try {
    engine::Vec3 s = transform().localScale;
    // x and y are taken from the current scale, so the tween flattens depth alone.
    world().tweens().scale(transform(), engine::Vec3{s.x, s.y, 0}, ScaleDownSpeed).setEase(engine::Ease::Linear);
  } catch (const std::exception& e) {
    world().log().error(e.what());
  }
}

void ReduceAbleObject::reflect(engine::TypeBuilder<ReduceAbleObject>& b) {
  b.field("Text", &ReduceAbleObject::Text)
      .field("Value", &ReduceAbleObject::Value)
      .field("time", &ReduceAbleObject::time)
      .field("ScaleDownSpeed", &ReduceAbleObject::ScaleDownSpeed)
      .op("UpdateValue", &ReduceAbleObject::UpdateValue)
      .op("oncomplete", &ReduceAbleObject::oncomplete)
      .op("pausetween", &ReduceAbleObject::pausetween)
      .op("SetScaleDown", &ReduceAbleObject::SetScaleDown);
}

}  // namespace track
