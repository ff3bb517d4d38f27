/*
 * Takes the player's crowd from spawning to a win or a loss. start asks for 50 to 64 hidden
 * figures, SetObjects walks them out, and animall follows when the walk ends. Enemy and
 * HoleSplitPlayer take figures off AllEnemies; update watches that list and the
 * TriggerController's flags, and starts the reload or the celebration as a routine.
 */
#include "crowds/player_crowd.h"

#include "crowds/crowd_rules.h"
#include "crowds/enemy_creator.h"
#include "crowds/figure_motion.h"
#include "crowds/hole_track.h"
#include "crowds/player.h"
#include "engine/physics/rigidbody.h"
#include "player/jump_animation.h"
#include "player/trigger_controller.h"

namespace crowds {

void PlayerCrowd::start() {
  spawnClone = world().random().range(kMinFigures, kMaxFigures + 1);
  world().log().info("Players" + std::to_string(spawnClone));
  spawnFigures(*this, shooterPrefab, spawnClone, AllEnemies);
  spawned_ = !AllEnemies.empty();
}

void PlayerCrowd::SetObjects() {
  walkOut(world(), AllEnemies, Distance, Radius, kWalkOutSeconds);
  invoke("animall", kWalkOutSeconds);
  // The root sets off together with the walk-out. The figures are tweened in local space, so the
  // spiral still forms around the moving root.
  if (IsHoleTrack)
    if (auto* control = gameObject().getComponent<HoleTrackPlayerControl>()) control->setEnabled(true);
}

void PlayerCrowd::animall() {
  if (!IsHoleTrack) {
    AnimateObjects();
    return;
  }
  // Free fall into the holes.
  for (auto& f : AllEnemies)
    if (auto* rb = f ? f->getComponent<engine::Rigidbody>() : nullptr) {
      rb->drag = 0;
      rb->angularDrag = 0.05f;
    }
}

void PlayerCrowd::AnimateObjects() { playDefaultClips(AllEnemies); }

void PlayerCrowd::update() {
  track::TriggerController* rules = track::TriggerController::Instance(world()).get();
  if (!rules) return;
  // The crowd's own latch, not the rules' fail flag: that one stays set after a revive, and a
  // crowd emptied after a revive must still play the level again.
  if (!IsHoleTrack && spawned_ && AllEnemies.empty() && !lost_) {
    // Set before the routine starts: update keeps running during the one-second wait and would
    // otherwise start another reload each frame.
    lost_ = true;
    rules->IsFail = true;
    startRoutine(reloadAfterFailure());
  }
  // IsClashComplete is not cleared here, so IsComplete is what keeps later updates from starting
  // the celebration and its sound again.
  if (rules->IsClashComplete && !IsComplete) {
    IsComplete = true;
    startRoutine(celebrate());
    rules->playOneShot(rules->WinSound);
  }
}

engine::Routine PlayerCrowd::reloadAfterFailure() {
  co_await engine::wait(kReloadSeconds);
  reloadGameplay(world());
}

engine::Routine PlayerCrowd::celebrate() {
  // Stops each figure's run first; otherwise fixedUpdate would keep pulling it toward the enemy
  // root while it hops.
  for (auto& f : AllEnemies)
    if (auto* p = f ? f->getComponent<Player>() : nullptr) p->holdoff = false;
  if (EnemyCreator* enemies = EnemyCreator::Instance(world()).get()) enemies->stopFightEffects();
  // A copy: the list may change while the hops start one by one.
  FigureList figures = AllEnemies;
  for (auto& f : figures) {
    if (!f) continue;
    if (auto* jump = f->getComponent<player::JumpController>()) jump->StartAnim();
    startDance(*f);
    // The gap follows each figure, the last one included: 40 survivors take 4 seconds, and with
    // the closing wait the level completes about 5 seconds after the win.
    co_await engine::wait(kJumpGapSeconds);
  }
  co_await engine::wait(kCompleteSeconds);
  completeLevel(world());
}

void PlayerCrowd::reflect(engine::TypeBuilder<PlayerCrowd>& b) {
  b.field("Distance", &PlayerCrowd::Distance)
      .field("Radius", &PlayerCrowd::Radius)
      .field("shooterPrefab", &PlayerCrowd::shooterPrefab)
      .field("AllEnemies", &PlayerCrowd::AllEnemies)
      .field("IsComplete", &PlayerCrowd::IsComplete)
      .field("IsHoleTrack", &PlayerCrowd::IsHoleTrack)
      .field("spawnClone", &PlayerCrowd::spawnClone)
      .op("SetObjects", &PlayerCrowd::SetObjects)
      .op("animall", &PlayerCrowd::animall)
      .op("AnimateObjects", &PlayerCrowd::AnimateObjects);
}

}  // namespace crowds
