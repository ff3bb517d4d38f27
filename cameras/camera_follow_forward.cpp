/*
 * Runs the camera in two passes: update() eases it sideways or back to its original view, then
 * lateUpdate() follows the run. On a straight path lateUpdate() replaces the whole position, so
 * only the rotation from update() survives; otherwise it changes z alone and the x and y easing
 * stays. The side flags are only read here, and target, targetnew and TargetNew are three separate
 * references.
 */
#include "cameras/camera_follow_forward.h"

#include <algorithm>

#include "game/manager/game_manager.h"
#include "player/trigger_controller.h"

namespace cameras {

void CameraFollowForward::awake() { engine::claimInstance(Instance(world()), this); }

void CameraFollowForward::start() {
  CamOrigPos = transform().position();
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  // Decided before the target check, so it holds even when start() returns early. Without a game
  // manager the path counts as not straight.
  IsStraightPath = gm && gm->LevelNo >= kFirstStraightLevel;
  if (!target) {
    world().log().warning("Camera target not set!");
    return;
  }
  TargetlastPos = target->transform().position();
  // With the camera at z -12 and the target at z 3, the z offset is -15. lateUpdate() adds it to
  // the position of TargetNew, not of target.
  OffsetNew = CamOrigPos - TargetlastPos;
}

// A world without a trigger controller counts as playing.
bool CameraFollowForward::playing() const {
  const track::TriggerController* rules = track::TriggerController::Instance(world()).get();
  return !rules || (!rules->IsFail && !rules->Iscomplete);
}

void CameraFollowForward::easeToOrignal(float f) {
  engine::Vec3 p = transform().position();
  // Passing the current z as the goal keeps it unchanged. With a 0.02 s frame a height of 10.3
  // drops by 0.04, and the rotation closes 4 % of its angle.
  transform().setPosition(engine::lerp(p, {0, kOrignalHeight, p.z}, f));
  transform().setRotation(engine::slerp(transform().rotation(), OrignalRot, engine::clamp01(2 * world().time().dt())));
}

void CameraFollowForward::update() {
  const float f = engine::clamp01(world().time().dt());
  const bool play = playing();
  auto easeX = [&](float to) {
    engine::Vec3 p = transform().position();
    transform().setPosition({engine::lerp(p.x, to, f), p.y, p.z});
  };
  if (IsLeft && play) easeX(sideposleft);
  if (IsRight && play) easeX(sideposright);
  if (IsOrignal && play) easeToOrignal(f);
  const track::TriggerController* rules = track::TriggerController::Instance(world()).get();
  // Completion makes playing() false, so this never doubles the ease above. It runs whether or not
  // IsOrignal is set; after a fail nothing eases.
  if (rules && rules->Iscomplete) easeToOrignal(f);
}

void CameraFollowForward::lateUpdate() {
  if (IsStraightPath) {
    if (!TargetNew) {
      world().log().warning("Camera target not set!");
      return;
    }
    engine::Vec3 p = TargetNew->transform().position() + OffsetNew;
    // std::clamp needs its lower bound first, so min and max allow Left and Right to be given in
    // either order.
    p.x = std::clamp(p.x, std::min(Left, Right), std::max(Left, Right));
    transform().setPosition(p);
    return;
  }
  if (!target || !targetnew) {
    world().log().warning("Camera target not set!");
    return;
  }
  engine::Vec3 p = transform().position();
  // At smoothSpeed 0.125 and a 0.02 s frame the share is 0.0025, so a gap of 40 shrinks by 0.1.
  p.z = engine::lerp(p.z, targetnew->transform().position().z + offsetnew.z,
                     engine::clamp01(smoothSpeed * world().time().dt()));
  transform().setPosition(p);
}

void CameraFollowForward::reflect(engine::TypeBuilder<CameraFollowForward>& b) {
  b.field("target", &CameraFollowForward::target)
      .field("targetnew", &CameraFollowForward::targetnew)
      .field("TargetNew", &CameraFollowForward::TargetNew)
      .field("sideposleft", &CameraFollowForward::sideposleft)
      .field("sideposright", &CameraFollowForward::sideposright)
      .field("IsLeft", &CameraFollowForward::IsLeft)
      .field("IsRight", &CameraFollowForward::IsRight)
      .field("IsOrignal", &CameraFollowForward::IsOrignal)
      .field("OrignalRot", &CameraFollowForward::OrignalRot)
      .field("offsetnew", &CameraFollowForward::offsetnew)
      .field("OffsetNew", &CameraFollowForward::OffsetNew)
      .field("IsStraightPath", &CameraFollowForward::IsStraightPath)
      .field("Left", &CameraFollowForward::Left)
      .field("Right", &CameraFollowForward::Right)
      .field("smoothSpeed", &CameraFollowForward::smoothSpeed)
      .field("CamOrigPos", &CameraFollowForward::CamOrigPos)
      .field("TargetlastPos", &CameraFollowForward::TargetlastPos);
}

}  // namespace cameras
