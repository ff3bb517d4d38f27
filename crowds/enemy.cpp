/*
 * Runs an enemy figure at the player's crowd root and trades it for one player figure on contact.
 * start launches a routine that waits 1 second, looks up the crowds, waits half a second more and
 * sets rush, which lets fixedUpdate move the figure. The collision handler does not wait for rush;
 * it takes both figures off the lists that the crowds watch to decide the clash.
 */
#include "crowds/enemy.h"

#include "crowds/enemy_creator.h"
#include "crowds/figure_motion.h"
#include "crowds/player_crowd.h"
#include "engine/math_steps.h"
#include "engine/physics/collision.h"
#include "engine/tag_search.h"
#include "player/tags.h"
#include "player/trigger_controller.h"

namespace crowds {

void Enemy::start() { startRoutine(getReady()); }

void Enemy::findCrowds() {
  engine::World& w = world();
  if (engine::GameObject* players = engine::findWithTag(w, track::tags::kPlayerBase)) {
    playerBase = players;
    playerCreator = players->getComponent<PlayerCrowd>();
  }
  if (engine::GameObject* enemies = engine::findWithTag(w, track::tags::kEnemyBase))
    enemyCreator = enemies->getComponent<EnemyCreator>();
}

engine::Routine Enemy::getReady() {
  co_await engine::wait(kLookSeconds);
  findCrowds();
  co_await engine::wait(kRushSeconds);
  rush = true;
}

void Enemy::fixedUpdate() {
  if (!rush || !playerBase) return;
  engine::Transform& t = transform();
  const engine::Vec3 goal = playerBase->transform().position();
  t.setPosition(engine::moveTowards(t.position(), goal, speed * world().time().dt()));
  // The exact comparison relies on moveTowards returning the goal itself on its last step.
  showStanding(gameObject(), t.position() == goal);
}

void Enemy::onCollisionEnter(const engine::Collision& c) {
  engine::GameObject& other = c.gameObject();
  // A player figure another enemy took earlier in this step is gone: it cannot be taken twice.
  if (kill || other.tag != track::tags::kPlayerNo || !other.activeInHierarchy()) return;
  // Set before the rest, so a second contact, or onCollisionStay repeating this one, cannot take
  // another player figure.
  kill = true;
  if (!playerCreator || !enemyCreator) findCrowds();
  // Hiding alone would not count: each crowd's update looks for an empty list, so both figures
  // must leave their lists as well.
  if (playerCreator) removeFigure(playerCreator->AllEnemies, &other);
  other.setActive(false);
  if (enemyCreator) removeFigure(enemyCreator->AllEnemies, &gameObject());
  gameObject().setActive(false);
  if (EnemyCreator* crowd = EnemyCreator::Instance(world()).get()) crowd->startFightEffects();
  if (auto* rules = track::TriggerController::Instance(world()).get()) rules->playOneShot(rules->PunchSound);
  world().log().info("AudioPlaying");
}

void Enemy::reflect(engine::TypeBuilder<Enemy>& b) {
  b.field("enemyCreator", &Enemy::enemyCreator)
      .field("playerCreator", &Enemy::playerCreator)
      .field("playerBase", &Enemy::playerBase)
      .field("kill", &Enemy::kill)
      .field("rush", &Enemy::rush)
      .field("speed", &Enemy::speed);
}

}  // namespace crowds
