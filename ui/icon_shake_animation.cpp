/*
 * Chains three turns into a wobble through completion callbacks: ShakeIcon goes to shakeAngle,
 * ShakeRight to the opposite angle and normal back to 0. OnShakeComplete then either wobbles again
 * or rests and invokes ShakeIcon later, so one call keeps the icon going.
 */
#include "ui/icon_shake_animation.h"

#include "engine/tween/tween_manager.h"

namespace ui {

void IconShakeAnimation::turn(float angle, void (IconShakeAnimation::*next)()) {
  // The tween may finish after the component is gone, so the callback holds a Ref and tests it
  // before calling next.
  engine::Ref<IconShakeAnimation> self(this);
  world()
      .tweens()
      .localRotate(transform(), {0, 0, angle}, animationTime)
      .setEase(engine::Ease::InOutSine)
      .onComplete([self, next] {
        if (self) ((*self).*next)();
      });
}

void IconShakeAnimation::ShakeIcon() {
  turn(shakeAngle, &IconShakeAnimation::ShakeRight);
  ++shakeCount;
}

void IconShakeAnimation::ShakeRight() { turn(-shakeAngle, &IconShakeAnimation::normal); }

void IconShakeAnimation::normal() {
  turn(0, &IconShakeAnimation::OnShakeComplete);
  ++shakeCount;
}

void IconShakeAnimation::OnShakeComplete() {
  // ShakeIcon and normal each add one, so a full wobble arrives with 2 and goes on to the rest.
  if (shakeCount < 2) {
    ShakeIcon();
    return;
  }
  shakeCount = 0;
  invoke("ShakeIcon", delayAfterRepeat);
}

void IconShakeAnimation::ShakeWithDelay() { startRoutine(waitThenShake()); }

engine::Routine IconShakeAnimation::waitThenShake() {
  co_await engine::wait(delayAfterRepeat);
  ShakeIcon();
}

void IconShakeAnimation::reflect(engine::TypeBuilder<IconShakeAnimation>& b) {
  b.field("animationTime", &IconShakeAnimation::animationTime)
      .field("shakeAngle", &IconShakeAnimation::shakeAngle)
      .field("delayAfterRepeat", &IconShakeAnimation::delayAfterRepeat)
      .field("delayBetweenShakes", &IconShakeAnimation::delayBetweenShakes)
      .op("ShakeIcon", &IconShakeAnimation::ShakeIcon)
      .op("ShakeRight", &IconShakeAnimation::ShakeRight)
      .op("normal", &IconShakeAnimation::normal)
      .op("OnShakeComplete", &IconShakeAnimation::OnShakeComplete)
      .op("ShakeWithDelay", &IconShakeAnimation::ShakeWithDelay);
}

}  // namespace ui
