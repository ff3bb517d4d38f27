/*
 * Pulls the player towards a landing point for a fixed time after it enters this trigger.
 * onTriggerEnter switches the player's own mover off and schedules MovePlayer by name, update
 * eases the position while IsJump is set, and MovePlayer hands control back.
 */
#include "engine/physics/collider.h"
#include "player/jump_animation.h"
#include "player/object_mover.h"
#include "player/tags.h"

namespace player {

void ObjectJumpPostioning::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(track::tags::kPlayerNo)) return;
  world().log().info("Jumpfalse");
  setPlayerMotion(false);
  IsJump = true;
  invoke("MovePlayer", kHoldSeconds);
}

void ObjectJumpPostioning::update() {
  if (!IsJump || !Player || !JumpPos) return;
  engine::Transform& p = Player->transform();
  // Each frame covers a share of the remaining distance, so the approach slows near the target;
  // clamp01 keeps a long frame from overshooting it.
  p.setPosition(
      engine::lerp(p.position(), JumpPos->transform().position(), engine::clamp01(kPullRate * world().time().dt())));
}

void ObjectJumpPostioning::MovePlayer() {
  setPlayerMotion(true);
  IsJump = false;
}

void ObjectJumpPostioning::setPlayerMotion(bool on) {
  if (!Player) {
    world().log().error("ObjectJumpPostioning: Player is not set");
    return;
  }
  if (auto* mover = Player->getComponent<ObjectMover>()) mover->setEnabled(on);
}

void ObjectJumpPostioning::reflect(engine::TypeBuilder<ObjectJumpPostioning>& b) {
  b.field("JumpPos", &ObjectJumpPostioning::JumpPos)
      .field("Player", &ObjectJumpPostioning::Player)
      .op("MovePlayer", &ObjectJumpPostioning::MovePlayer);
}

}  // namespace player
