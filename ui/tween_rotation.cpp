/*
 * Turns a panel through the tween manager, either as one punch or as an endless turn, chosen by
 * isLoop at each showing. The closing path is a second punch whose completion switches the panel
 * off.
 */
#include "ui/tween_rotation.h"

#include "engine/tween/tween_manager.h"

namespace ui {

void TweenRotation::onEnable() {
  if (!isLoop) {
    RotateUI(_toRotation, speed, vibrato, elasticity);
    return;
  }
  // Each repeat goes on from where the last ended, so a target of a full turn keeps it turning.
  world()
      .tweens()
      .rotateBy(transform(), _toRotation - transform().eulerAngles(), speed)
      .setLoops(-1, engine::LoopType::Incremental);
}

void TweenRotation::RotateUI(engine::Vec3 punch, float duration, int vib, float elastic) {
  world().tweens().punchRotation(transform(), punch, duration, vib, elastic);
}

// Same punch as RotateUI, but its completion calls Wait, which deactivates this object. Cancel
// passes _fromRotation as the punch and close_speed as the duration.
void TweenRotation::RotateBackUI(engine::Vec3 punch, float duration, int vib, float elastic) {
  engine::Ref<TweenRotation> self(this);
  world().tweens().punchRotation(transform(), punch, duration, vib, elastic).onComplete([self] {
    if (self) self->Wait();
  });
}

void TweenRotation::reflect(engine::TypeBuilder<TweenRotation>& b) {
  b.field("_fromRotation", &TweenRotation::_fromRotation)
      .field("_toRotation", &TweenRotation::_toRotation)
      .field("speed", &TweenRotation::speed)
      .field("close_speed", &TweenRotation::close_speed)
      .field("vibrato", &TweenRotation::vibrato)
      .field("elasticity", &TweenRotation::elasticity)
      .field("isLoop", &TweenRotation::isLoop)
      .field("runOnStart", &TweenRotation::runOnStart)
      .op("RotateUI", &TweenRotation::RotateUI)
      .op("RotateBackUI", &TweenRotation::RotateBackUI)
      .op("Cancel", &TweenRotation::Cancel)
      .op("Wait", &TweenRotation::Wait);
}

}  // namespace ui
