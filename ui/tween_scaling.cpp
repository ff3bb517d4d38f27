/*
 * Tweens a panel's local scale towards a given size, with the easing set as the tween manager's
 * default beforehand. Showing and hiding both go through ScaleUI and so use the opening curve;
 * only Cancel takes the closing curve and goes on to switch off the parent.
 */
#include "ui/tween_scaling.h"

#include "engine/tween/tween_manager.h"

namespace ui {

// Despite its name, punch is the final scale, which the panel keeps.
void TweenScaling::ScaleUI(engine::Vec3 punch, float duration) {
  SetEaseTypeForOpen();
  world().tweens().scale(transform(), punch, duration);
}

// Leaves the default curve alone, so a caller wanting the closing curve sets it first, as Cancel
// does.
void TweenScaling::ScaleOutUI(engine::Vec3 punch, float duration) {
  engine::Ref<TweenScaling> self(this);
  world().tweens().scale(transform(), punch, duration).onComplete([self] {
    if (self) self->Wait();
  });
}

void TweenScaling::Cancel() {
  SetEaseTypeForClose();
  ScaleOutUI(_fromSize, close_Speed);
}

// Acts on the parent, not on the panel itself; with no parent nothing is switched off.
void TweenScaling::Wait() {
  if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

void TweenScaling::reflect(engine::TypeBuilder<TweenScaling>& b) {
  b.field("_fromSize", &TweenScaling::_fromSize)
      .field("_toSize", &TweenScaling::_toSize)
      .field("speed", &TweenScaling::speed)
      .field("close_Speed", &TweenScaling::close_Speed)
      .field("vibrato", &TweenScaling::vibrato)
      .field("elasticity", &TweenScaling::elasticity)
      .field("runOnStart", &TweenScaling::runOnStart)
      .field("openEasingType", &TweenScaling::openEasingType)
      .field("closeEasingType", &TweenScaling::closeEasingType)
      .op("ScaleUI", &TweenScaling::ScaleUI)
      .op("ScaleOutUI", &TweenScaling::ScaleOutUI)
      .op("Cancel", &TweenScaling::Cancel)
      .op("SetEaseTypeForOpen", &TweenScaling::SetEaseTypeForOpen)
      .op("SetEaseTypeForClose", &TweenScaling::SetEaseTypeForClose)
      .op("Wait", &TweenScaling::Wait);
}

}  // namespace ui
