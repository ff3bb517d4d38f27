/*
 * Works in the element's parent space: the start is copied as a local position, and the target's
 * world position is converted before the endless tween takes it.
 */
#include "ui/move_to_target_animation.h"

#include "engine/tween/tween_manager.h"

namespace ui {

void MoveToTargetAnimation::StartMoveAnimation() {
  engine::Transform& t = transform();
  startLocal_ = t.localPosition;
  // Both markers must be set before the element is enabled, as neither is checked.
  t.localPosition = startPos->transform().localPosition.get();
  const engine::Vec3 world = target->transform().position();
  // Without a parent, world and local coordinates are the same.
  const engine::Vec3 to = t.parent() ? t.parent()->inverseTransformPoint(world) : world;
  this->world()
      .tweens()
      .localMove(t, to, animationTime)
      .setEase(engine::Ease::OutQuad)
      .setLoops(-1, engine::LoopType::Yoyo);
}

void MoveToTargetAnimation::reflect(engine::TypeBuilder<MoveToTargetAnimation>& b) {
  b.field("startPos", &MoveToTargetAnimation::startPos)
      .field("target", &MoveToTargetAnimation::target)
      .field("animationTime", &MoveToTargetAnimation::animationTime)
      .op("StartMoveAnimation", &MoveToTargetAnimation::StartMoveAnimation);
}

}  // namespace ui
