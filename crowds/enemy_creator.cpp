/*
 * Runs the enemy crowd through a clash. start asks for 30 to 48 hidden figures and shows one
 * display object picked at random; SetObjects later walks the figures out and schedules animall
 * for the moment the walk ends. Enemy takes figures off AllEnemies as they fall, and update
 * reports an emptied crowd through the shared TriggerController, where PlayerCrowd picks it up.
 */
#include "crowds/enemy_creator.h"

#include "engine/anim/animator.h"
#include "engine/tween/tween_manager.h"
#include "player/trigger_controller.h"

namespace crowds {

void EnemyCreator::awake() { engine::claimInstance(Instance(world()), this); }

void EnemyCreator::start() {
  engine::World& w = world();
  // The range leaves out its upper bound, so + 1 lets 48 itself be drawn. The pick from numbers
  // passes size() for the same reason: the last index is size() - 1.
  spawnClone = w.random().range(kMinFigures, kMaxFigures + 1);
  w.log().info("Enemies" + std::to_string(spawnClone));
  spawnFigures(*this, shooterPrefab, spawnClone, AllEnemies);
  spawned_ = !AllEnemies.empty();
  if (numbers.empty()) {
    w.log().error(gameObject().path() + ": EnemyCreator has no display objects (numbers)");
  } else {
    CurrentNumber = w.random().range(0, static_cast<int>(numbers.size()));
    if (auto& shown = numbers[static_cast<size_t>(CurrentNumber)]) shown->setActive(true);
  }
  w.tweens().pauseAll();
}

void EnemyCreator::PlayAnim() {
  // CurrentNumber stays 0 when numbers is empty and can also be set through reflection, so it is
  // checked before it is used as an index.
  if (CurrentNumber < 0 || static_cast<size_t>(CurrentNumber) >= numbers.size()) return;
  engine::GameObject* shown = numbers[static_cast<size_t>(CurrentNumber)].get();
  if (auto* anim = shown ? shown->getComponent<engine::Animator>() : nullptr) anim->setEnabled(true);
}

void EnemyCreator::SetObjects() {
  walkOut(world(), AllEnemies, Distance, Radius, kWalkOutSeconds);
  invoke("animall", kWalkOutSeconds);
}

void EnemyCreator::animall() {
  // playDefaultClips throws at the first figure without an animator. Figures ahead of it in the
  // list have already started their clips; those after it are not reached.
  try {
    AnimateObjects();
  } catch (const engine::NullReference& e) {
    world().log().error(std::string("Null Reference Exception: ") + e.what());
  }
}

void EnemyCreator::AnimateObjects() { playDefaultClips(AllEnemies); }

void EnemyCreator::update() {
  track::TriggerController* rules = track::TriggerController::Instance(world()).get();
  // spawned_ keeps a crowd that never got figures from counting as beaten, and testing the flag
  // keeps this from repeating each frame while it is set.
  if (rules && spawned_ && AllEnemies.empty() && !rules->IsClashComplete) {
    rules->IsClashComplete = true;
    world().log().info("CountEnemy");
  }
}

void EnemyCreator::startFightEffects() {
  // Enemy calls this on every kill, so effects that are already showing are left to run.
  if (BlueParticles && BlueParticles->activeSelf()) return;
  if (BlueParticles) BlueParticles->setActive(true);
  if (RedParticles) RedParticles->setActive(true);
}

void EnemyCreator::stopFightEffects() {
  if (BlueParticles) BlueParticles->setActive(false);
  if (RedParticles) RedParticles->setActive(false);
}

void EnemyCreator::reflect(engine::TypeBuilder<EnemyCreator>& b) {
  b.field("Distance", &EnemyCreator::Distance)
      .field("Radius", &EnemyCreator::Radius)
      .field("shooterPrefab", &EnemyCreator::shooterPrefab)
      .field("AllEnemies", &EnemyCreator::AllEnemies)
      .field("numbers", &EnemyCreator::numbers)
      .field("CurrentNumber", &EnemyCreator::CurrentNumber)
      .field("BlueParticles", &EnemyCreator::BlueParticles)
      .field("RedParticles", &EnemyCreator::RedParticles)
      .field("spawnClone", &EnemyCreator::spawnClone)
      .op("PlayAnim", &EnemyCreator::PlayAnim)
      .op("SetObjects", &EnemyCreator::SetObjects)
      .op("animall", &EnemyCreator::animall)
      .op("AnimateObjects", &EnemyCreator::AnimateObjects);
}

}  // namespace crowds
