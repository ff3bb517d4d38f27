#include "crowds/hole_track.h"

#include "crowds/crowd_rules.h"
#include "crowds/player_crowd.h"
#include "engine/physics/collider.h"
#include "engine/tag_search.h"
#include "player/tags.h"
#include "player/trigger_controller.h"

namespace crowds {

void HoleTrackPlayerControl::fixedUpdate() {
  engine::Transform& t = transform();
  t.setPosition(t.position() + t.forward() * (moveSpeed * world().time().dt()));
}

void HoleTrackPlayerControl::reflect(engine::TypeBuilder<HoleTrackPlayerControl>& b) {
  b.field("moveSpeed", &HoleTrackPlayerControl::moveSpeed);
}

void HoleSplitPlayer::start() {
  if (engine::GameObject* base = engine::findWithTag(world(), track::tags::kPlayerBase))
    pc = base->getComponent<PlayerCrowd>();
}

void HoleSplitPlayer::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(track::tags::kHoleDown) || !pc) return;
  const size_t before = pc->AllEnemies.size();
  // Only a figure still in the crowd counts: one already down that falls through a second hole
  // volume must not finish the level while another figure is still walking.
  if (!removeFigure(pc->AllEnemies, &gameObject()) || before != 1) return;
  world().log().info("All Are Down");
  completeLevel(world());
  if (auto* rules = track::TriggerController::Instance(world()).get()) rules->playOneShot(rules->WinSound);
  if (auto* control = pc->gameObject().getComponent<HoleTrackPlayerControl>()) control->setEnabled(false);
}

void HoleSplitPlayer::reflect(engine::TypeBuilder<HoleSplitPlayer>& b) { b.field("pc", &HoleSplitPlayer::pc); }

}  // namespace crowds
