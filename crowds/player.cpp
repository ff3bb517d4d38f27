/*
 * Runs a player figure at the enemy crowd's root. The routine from start waits 1 second, looks the
 * root up, waits half a second more and sets holdoff, which lets fixedUpdate move the figure;
 * PlayerCrowd clears holdoff again to stop the run when it celebrates.
 */
#include "crowds/player.h"

#include "crowds/figure_motion.h"
#include "engine/math_steps.h"
#include "engine/tag_search.h"
#include "player/tags.h"

namespace crowds {

void Player::start() { startRoutine(getReady()); }

engine::Routine Player::getReady() {
  co_await engine::wait(kLookSeconds);
  Center = engine::findWithTag(world(), track::tags::kEnemyBase);
  co_await engine::wait(kRushSeconds);
  holdoff = true;
}

void Player::fixedUpdate() {
  // A hole track has no enemy crowd, so its figures never run.
  if (!holdoff || !Center) return;
  engine::Transform& t = transform();
  const engine::Vec3 goal = Center->transform().position();
  // At speed 6 and a dt of 0.02, a step covers at most 0.12 units.
  t.setPosition(engine::moveTowards(t.position(), goal, speed * world().time().dt()));
  showStanding(gameObject(), t.position() == goal);
}

void Player::reflect(engine::TypeBuilder<Player>& b) {
  b.field("Center", &Player::Center).field("speed", &Player::speed).field("holdoff", &Player::holdoff);
}

}  // namespace crowds
