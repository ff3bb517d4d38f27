/*
 * Clears the animator's Jump flag on request and binds the component's fields and operations for
 * scene data.
 */
#include "ui/pop_animation.h"

#include "engine/anim/animator.h"

namespace ui {

void PopAnimation::FalseJump() {
  // The animator is looked up at each call, and an object without one is left alone.
  if (auto* anim = gameObject().getComponent<engine::Animator>()) anim->setBool("Jump", false);
}

void PopAnimation::reflect(engine::TypeBuilder<PopAnimation>& b) {
  // Scene data refers to these by the quoted names, so they must keep their spelling.
  b.field("initialScale", &PopAnimation::initialScale)
      .field("animationTime", &PopAnimation::animationTime)
      .field("maxScale", &PopAnimation::maxScale)
      .field("IsPlayer", &PopAnimation::IsPlayer)
      .field("NumberParent", &PopAnimation::NumberParent)
      .op("FalseJump", &PopAnimation::FalseJump)
      .op("StartPopAnimation", &PopAnimation::StartPopAnimation)
      .op("StartScaleDownAnimation", &PopAnimation::StartScaleDownAnimation)
      .op("SetPosition", &PopAnimation::SetPosition)
      .op("RotateAnim", &PopAnimation::RotateAnim);
}

}  // namespace ui
