/*
 * Starts the tweens for the player's jump and bounce and returns at once; the world's tween
 * manager carries the motion on afterwards. A jump runs two tweens side by side, a rise of this
 * object and a flip of the digit row, each with its own duration. Resetting the position is handed
 * to the Number.
 */
#include "player/jump_animation.h"

#include <memory>

#include "engine/tween/tween_manager.h"
#include "player/number.h"

namespace player {

void JumpAnimation::Jump() {
  // The rise is requested before NumbersParent is used, so a null reference there loses the flip
  // but not the rise.
  try {
    engine::TweenManager& tw = world().tweens();
    tw.moveY(transform(), transform().position().y + jumpHeight, speedrot);
    // One full forward flip of the digit row about the world's right axis, whatever way the row
    // faces: the angle is tweened and applied on top of the row's rotation at the take-off.
    engine::Transform& row = NumbersParent->transform();
    const engine::Quat takeOff = row.rotation();
    auto angle = std::make_shared<float>(0.f);
    engine::Ref<engine::GameObject> rowObject = NumbersParent;
    // A full turn ends at the starting rotation, so tweening between rotations would show no
    // motion; a plain number from 0 to -360 does. Getter and setter share it through the pointer,
    // which outlives this call.
    tw.to<float>([angle] { return *angle; },
                 [angle, rowObject, takeOff](float a) {
                   *angle = a;
                   // The row may be destroyed while the tween still runs.
                   if (rowObject)
                     rowObject->transform().setRotation(engine::Quat::angleAxis(a, engine::Vec3::right()) * takeOff);
                 },
                 kFlipDegrees, jumpDuration, engine::TweenTarget(row));
  } catch (const engine::NullReference& e) {
    world().log().info(std::string("Null Reference Exception: ") + e.what());
  }
}

void JumpAnimation::ResetPos() {
  // A Number on this object wins over the registered instance; with neither, nothing happens.
  Number* number = gameObject().getComponent<Number>();
  if (!number) number = Number::Instance(world()).get();
  if (number) number->ResetPosition();
}

void JumpAnimation::NumberBounce() {
  engine::Vec3 p = transform().position();
  // The target is fixed at the call: from y 0.5 with bounceHeight 1 it is 1.5.
  world().tweens().move(transform(), {p.x, p.y + bounceHeight, p.z}, bounceDuration).setEase(engine::Ease::OutQuad);
}

void JumpAnimation::reflect(engine::TypeBuilder<JumpAnimation>& b) {
  b.field("jumpHeight", &JumpAnimation::jumpHeight)
      .field("jumpDuration", &JumpAnimation::jumpDuration)
      .field("NumbersParent", &JumpAnimation::NumbersParent)
      .field("jumpnow", &JumpAnimation::jumpnow)
      .field("speedrot", &JumpAnimation::speedrot)
      .field("bounceHeight", &JumpAnimation::bounceHeight)
      .field("bounceDuration", &JumpAnimation::bounceDuration)
      .field("numberOfBounces", &JumpAnimation::numberOfBounces)
      .op("Jump", &JumpAnimation::Jump)
      .op("ResetPos", &JumpAnimation::ResetPos)
      .op("NumberBounce", &JumpAnimation::NumberBounce)
      .op("BounceNumber", &JumpAnimation::BounceNumber)
      .op("offAnimator", &JumpAnimation::offAnimator)
      .op("OnAnimator", &JumpAnimation::OnAnimator);
}

}  // namespace player
