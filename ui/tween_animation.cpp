/*
 * Runs endless and repeating menu motions through the world's tween manager. The button pulse
 * begins by itself in start, while the cart, settings icon and hopping motions wait for a call.
 * Once called, the cart motion keeps itself going: AnimateCartIcon ends in ResetCartIcon, which
 * schedules AnimateCartIcon again.
 */
#include "ui/tween_animation.h"

#include "engine/tween/tween_manager.h"

namespace ui {

namespace {
constexpr double kCartRestSeconds = 5;
}

// The target is an absolute scale, not a factor on the current one. Yoyo with -1 loops swings
// between the starting scale and scaleAmount without end.
void TweenAnimation::start() {
  if (!playBtn) return;
  const float s = scaleAmount;
  world()
      .tweens()
      .scale(playBtn->transform(), {s, s, s}, pulseTime)
      .setEase(engine::Ease::InOutSine)
      .setLoops(-1, engine::LoopType::Yoyo);
}

void TweenAnimation::AnimateCartIcon() {
  engine::Transform& t = cart->transform();
  engine::TweenManager& tw = world().tweens();
  // The tween can outlast this component, so the callback holds a reference and checks it before
  // use.
  engine::Ref<TweenAnimation> self(this);
  // Only the scale tween carries the callback. The tilt lasts the same CartanimationTime, so one
  // callback serves for both and ResetCartIcon runs once per pop.
  tw.scale(t, engine::Vec3::one() * CartscaleAmount, CartanimationTime)
      .setEase(engine::Ease::OutBack)
      .onComplete([self] {
        if (self) self->ResetCartIcon();
      });
  // x and y are kept as they are, so only the tilt about z changes.
  engine::Vec3 e = t.localEulerAngles();
  tw.localRotate(t, {e.x, e.y, CartrotationAmount}, CartanimationTime).setEase(engine::Ease::OutBack);
}

void TweenAnimation::ResetCartIcon() {
  engine::Transform& t = cart->transform();
  engine::TweenManager& tw = world().tweens();
  tw.scale(t, engine::Vec3::one(), CartanimationTime).setEase(engine::Ease::OutBack);
  engine::Vec3 e = t.localEulerAngles();
  tw.localRotate(t, {e.x, e.y, 0}, CartanimationTime).setEase(engine::Ease::OutBack);
  // The rest is counted from the start of the return, not its end: with CartanimationTime at 0.5
  // the cart stands still for about 4.5 of the 5 seconds. The method is named by a string, so
  // renaming it means changing this too.
  invoke("AnimateCartIcon", kCartRestSeconds);
}

void TweenAnimation::settingicon() {
  world().tweens().localRotate(SettingIcon->transform(), {0, 180, 0}, iconRotateTIME).setEase(engine::Ease::InOutSine);
}

// The top is measured from the height at the time of the call: an object at y = 2 with height 1
// hops between 2 and 3 without end. The height and time come from the arguments, not from
// jumpHeight and jumpTime.
void TweenAnimation::jump(engine::Ref<engine::GameObject> _object, float height, float seconds) {
  engine::Transform& t = _object->transform();
  world()
      .tweens()
      .moveY(t, t.position().y + height, seconds)
      .setEase(engine::Ease::OutQuad)
      .setLoops(-1, engine::LoopType::Yoyo);
}

void TweenAnimation::reflect(engine::TypeBuilder<TweenAnimation>& b) {
  b.field("playBtn", &TweenAnimation::playBtn)
      .field("SettingIcon", &TweenAnimation::SettingIcon)
      .field("cart", &TweenAnimation::cart)
      .field("iconRotateTIME", &TweenAnimation::iconRotateTIME)
      .field("scaleAmount", &TweenAnimation::scaleAmount)
      .field("pulseTime", &TweenAnimation::pulseTime)
      .field("CartanimationTime", &TweenAnimation::CartanimationTime)
      .field("CartscaleAmount", &TweenAnimation::CartscaleAmount)
      .field("CartrotationAmount", &TweenAnimation::CartrotationAmount)
      .field("startPos", &TweenAnimation::startPos)
      .field("cointext", &TweenAnimation::cointext)
      .field("movespeed", &TweenAnimation::movespeed)
      .field("Delay", &TweenAnimation::Delay)
      .field("jumpHeight", &TweenAnimation::jumpHeight)
      .field("jumpTime", &TweenAnimation::jumpTime)
      .op("AnimateCartIcon", &TweenAnimation::AnimateCartIcon)
      .op("ResetCartIcon", &TweenAnimation::ResetCartIcon)
      .op("settingicon", &TweenAnimation::settingicon)
      .op("jump", &TweenAnimation::jump)
      .op("PlanePluseAnimation", &TweenAnimation::PlanePluseAnimation)
      .op("LeftToRight", &TweenAnimation::LeftToRight);
}

}  // namespace ui
