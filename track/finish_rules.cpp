// The ends of a run that complete the level: the finish run-ins and obstacles, the finish number,
// the stair ending's completion, the end-of-run animations and the ad-gated bonus rewards.

#include "cameras/camera_follow.h"
#include "crowds/clash_complete.h"
#include "engine/fracture/fracture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "player/float_text.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/tags.h"
#include "player/trigger_controller.h"
#include "track/destroy_mesh.h"
#include "track/greater_number_finish.h"
#include "track/value_holders.h"

namespace track {

namespace {

// From this level on the run-ins use other speeds and a different camera follow speed, and
// driftToFinish steers towards LastPos instead of the centre line.
constexpr int kLateLevel = 10;

cameras::CameraFollow* camera(engine::World& world) { return cameras::CameraFollow::instance(world).get(); }

// The sum saturates, so a stored level at the top of the int range stays there instead of wrapping
// to a negative one.
void addOneLevel(engine::World& w) {
  auto& store = w.store();
  game::keys::write(store, game::keys::CurrentLevel,
                    engine::saturatingAdd(game::keys::read(store, game::keys::CurrentLevel), 1));
}

}  // namespace

// The first ending to call this gets true and each later one false. Without it, two endings
// reached in the same run could start CompleteLevel twice or add two levels, so callers must ask
// before any completion effect.
bool TriggerController::claimCompletion() {
  if (levelCompleted_) return false;
  levelCompleted_ = true;
  return true;
}

void TriggerController::raiseDigits() {
  if (player::Number* n = number())
    for (auto& digit : n->SpwaningList)
      if (digit) digit->transform().localPosition.edit().y = 0.6f;
}

// Iscomplete makes this run once, and setting it is also what lets completeObstacle act on the
// blocks that follow. On late levels isonMid turns on the drift towards LastPos.
void TriggerController::greaterNumber() {
  if (Iscomplete) return;
  playOneShot(WinSound);
  if (levelNo() >= kLateLevel) {
    setMoveSpeed(60);
    if (auto* cam = camera(world())) cam->followSpeedZ = 20;
    Iscomplete = true;
    isonMid = true;
    invoke("FalseBool", 2);
  } else {
    setMoveSpeed(50);
    Iscomplete = true;
  }
  hideMenuButtons();
  vibrate(engine::HapticPreset::Success);
}

// Speed, fracture and sound are set once, under Iscomplete, while the menu buttons are hidden and
// the vibration asked for on each call. An object with a ClashComplete gets no win sound from
// here.
void TriggerController::completeRunIn(engine::Collider& other) {
  if (!Iscomplete) {
    setMoveSpeed(30);
    if (levelNo() >= kLateLevel) {
      if (auto* cam = camera(world())) cam->followSpeedZ = 11;
      // ExplodeMesh shatters with whatever settings the fracture object has at that moment, so
      // they are set here, ahead of the first finish block.
      setFracture(100, 100, 15);
      Iscomplete = true;
      isonMid = true;
      invoke("FalseBool", 2);
    } else {
      setFracture(50, 50, 50);
      Iscomplete = true;
    }
    if (!other.gameObject().getComponent<crowds::ClashComplete>()) playOneShot(WinSound);
  }
  hideMenuButtons();
  if (vibrate(engine::HapticPreset::Success)) world().log().info("IsHapTicEnAbled");
}

// Meant to be called frame after frame: each call turns the camera by a share of the angle that is
// left. At 0.02 seconds a frame that is 4 percent, so the turn is quick at first and then settles.
void TriggerController::turnFinishCamera() {
  if (!MainCamera || !CompleteCameraAngle) return;
  engine::Transform& cam = MainCamera->transform();
  cam.setRotation(engine::slerp(cam.rotation(), CompleteCameraAngle->transform().rotation(), 2 * world().time().dt()));
}

void TriggerController::driftToFinish() {
  const float t = engine::clamp01(2 * world().time().dt());
  engine::Vec3 p = transform().position();
  auto* level = game::LevelManager::Instance(world()).get();
  if (levelNo() < kLateLevel) {
    const float height = level ? level->finishHeight : game::LevelManager::kDefaultFinishHeight;
    transform().setPosition({engine::lerp(p.x, 0.f, t), engine::lerp(p.y, height, t), p.z});
    return;
  }
  if (!isonMid || !level || !level->LastPos) return;
  const engine::Vec3 to = level->LastPos->transform().position();
  transform().setPosition({engine::lerp(p.x, to.x, t), engine::lerp(p.y, to.y, t), p.z});
}

// Until a run-in has set Iscomplete, a touch only vibrates. After that the number breaks a block
// whose value it equals or exceeds: 20 breaks a block of 20, while 19 stops there and completes
// the level.
void TriggerController::completeObstacle(engine::Collider& other) {
  vibrate(engine::HapticPreset::LightImpact);
  engine::GameObject& obstacle = other.gameObject();
  auto* mesh = obstacle.getComponent<DestroyMesh>();
  auto* needed = obstacle.getComponent<CompleteObstacleValue>();
  if (!Iscomplete) return;
  if (!mesh || !needed) {
    world().log().error("TriggerController: the finish obstacle \"" + obstacle.path() +
                        "\" needs a DestroyMesh and a CompleteObstacleValue");
    return;
  }
  // A block already smashed may still report contact. Without this check it would add another 5 to
  // the speed each time.
  if (mesh->Istrigger) return;
  player::Number* n = number();
  if (!n) return;
  if (n->number >= needed->value) {
    playOneShot(bricksound);
    if (obstacle.transform().childCount() > 0) obstacle.transform().child(0)->gameObject().setActive(false);
    if (CompleteParticle) CompleteParticle->setActive(true);
    mesh->setEnabled(true);
    mesh->ExplodeMesh();
    if (auto* m = mover()) m->moveSpeed += 5;
    // This has to be set before finishObstacleLeft is asked. Otherwise the block just broken would
    // count as still standing and the last one would not end the run.
    mesh->Istrigger = true;
    FreezePosition(true, false, false);
    // A number that breaks the last block of the row would run off the track's end: the run
    // ends there, as it does at a block the number cannot break.
    if (!finishObstacleLeft()) stopAtFinishObstacle(*n);
    return;
  }
  stopAtFinishObstacle(*n);
}

// Blocks without a DestroyMesh are not counted, because completeObstacle can never mark them as
// smashed and the run would wait for them.
bool TriggerController::finishObstacleLeft() const {
  for (CompleteObstacleValue* v : world().findObjectsOfType<CompleteObstacleValue>()) {
    if (v->gameObject().tag != tags::kCompleteObstacle) continue;
    auto* mesh = v->gameObject().getComponent<DestroyMesh>();
    if (mesh && !mesh->Istrigger) return true;
  }
  return false;
}

// Ends the run at a finish block, whether the number broke it or not. IsLastObstacle is tested
// first, so a repeated contact returns without asking for the claim again.
void TriggerController::stopAtFinishObstacle(player::Number& number) {
  player::Number* n = &number;
  if (IsLastObstacle || !claimCompletion()) return;
  // From 10 up the number has at least two digits, and its parent is shifted to suit. A 9 keeps
  // its place.
  if (n->number >= 10) {
    if (NumParent) NumParent->transform().localPosition = {0.27f, 0, 0};
    world().log().info("NumberParentIncrease");
  }
  IsLastObstacle = true;
  if (CompleteParticle) CompleteParticle->setActive(true);
  if (ChildAnim) {
    ChildAnim->setEnabled(true);
    ChildAnim->setBool("Complete", true);
  }
  setMoverEnabled(false);
  IsCompleteObstacle = true;
  startRoutine(CompleteLevel());
  if (auto* cam = camera(world())) cam->zOffset = -30;
  addOneLevel(world());
  raiseDigits();
  sendEvent("Complete_level_" + levelText());
}

// The number must be strictly larger than the finish value: against 50, a 51 breaks it and a 50
// fails. The win is guarded by claimCompletion and the failure by IsNotDestroy, so repeated
// contacts do not start either one again.
void TriggerController::numberFinish() {
  auto* finish = GreaterNumberFinish::Instance(world()).get();
  const GreaterNumberFinish::NumbersInfo* entry = finish ? finish->current() : nullptr;
  if (!entry) {
    world().log().error("TriggerController: a \"NumberFinish\" was hit but no GreaterNumberFinish has a number chosen");
    return;
  }
  if (entry->value < static_cast<float>(value())) {
    if (!claimCompletion()) return;
    playOneShot(bricksound);
    // Set before BreakNumber, because the parts shatter with the settings in force at that moment.
    setFracture(8, 2, 3);
    setMoverEnabled(false);
    finish->BreakNumber();
    if (CompleteParticle) CompleteParticle->setActive(true);
    startRoutine(CompleteLevel());
    addOneLevel(world());
    raiseDigits();
    sendEvent("Complete_level_" + levelText());
    return;
  }
  if (IsNotDestroy) return;
  playOneShot(bricksound);
  setFracture(8, 2, 3);
  vibrate(engine::HapticPreset::Warning);
  IsNotDestroy = true;
  if (auto* n = number()) n->ReplaceMat();
  IsFail = true;
  multiplicationPopScale();
  setMoverEnabled(false);
  // ReplayGame adds its own waits of 0.1 and 0.4 seconds, so the level reloads about 3 seconds
  // after the hit.
  startRoutine(ReplayGame(2.5f));
}

// Shares the claim and the CompleteLevel routine with the other endings, but leaves the stored
// level, the mover and the digits alone.
void TriggerController::StairComplete() {
  if (!claimCompletion()) return;
  if (CompleteParticle) CompleteParticle->setActive(true);
  startRoutine(CompleteLevel());
  sendEvent("Complete_level_" + levelText());
}

// The arguments are not read, so each call sets the same constraints and replaces whatever the
// body had before.
void TriggerController::FreezePosition(bool, bool, bool) {
  // Only the x flag was ever honoured: the body keeps moving forward and up.
  if (rb)
    rb->constraints = engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation;
}

// The 2 seconds leave the end animation on screen before the panel covers it. The animator is
// switched off first, and the GameManager is looked up only after the wait.
engine::Routine TriggerController::CompleteLevel() {
  co_await engine::wait(2);
  if (ChildAnim) ChildAnim->setEnabled(false);
  if (auto* gm = game::GameManager::Instance(world()).get()) gm->ShowCompletePannel();
}

void TriggerController::Reward() {
  vibrate(engine::HapticPreset::LightImpact);
  world().log().info("RewardPlay");
  multiplicationPopScale();
  popParticles();
  playOneShot(NumAddsound);
  if (NumberAnim && NumberAnim->enabled()) playPop();
}

// The division is done in ints, so the remainder is dropped before 2 is added: 2999 passes 2 and
// 7500 passes 4.
void TriggerController::AddAnimationNumber() {
  if (player::Number* n = number()) n->ReduceNum(static_cast<float>(n->number / 3000 + 2));
  if (CoinAnim) CoinAnim->setActive(true);
}

void TriggerController::adanim() {
  AddAnimationNumber();
  auto* gm = game::GameManager::Instance(world()).get();
  if (!gm || !gm->MultiplierText) return;
  gm->MultiplierText->gameObject().setActive(true);
  gm->MultiplierText->setText(player::incomeText(game::keys::read(world().store(), game::keys::CurrentIncome)));
}

// The counter behind value() and the Number's own count are multiplied separately, so both must be
// changed here to stay in step. Saturation matters for large counts: 500,000,000 times 5 no longer
// fits a 32-bit int and stops at the limit.
void TriggerController::MultiplierReward() {
  vibrate(engine::HapticPreset::LightImpact);
  playPop();
  multiplicationPopScale();
  popParticles();
  playOneShot(NumAddsound);
  setValue(engine::saturatingMul(value(), 5));
  updateNumberMaterials();
  if (player::Number* n = number()) {
    n->AddNum(engine::saturatingMul(n->number, 5));
    n->ResetPosition();
    n->SetCollider();
  }
  if (admultiplier) admultiplier->setActive(false);
  sendEvent("5X_RewardCompleted" + levelText());
}

// The factor is RewAddition, the same field that AdditionReward adds. With a RewAddition of 3, a
// number of 20 becomes 60 here and 23 there.
void TriggerController::RewardValeMultiply() {
  playPop();
  multiplicationPopScale();
  popParticles();
  playOneShot(NumAddsound);
  setValue(engine::saturatingMul(value(), RewAddition));
  updateNumberMaterials();
  if (player::Number* n = number()) {
    n->AddNum(engine::saturatingMul(RewAddition, n->number));
    n->ResetPosition();
    n->SetCollider();
  }
  if (admultiplier) admultiplier->setActive(false);
  sendEvent("5X_RewardCompleted" + levelText());
}

void TriggerController::AdditionReward() {
  vibrate(engine::HapticPreset::LightImpact);
  multiplicationPopScale();
  popParticles();
  playOneShot(NumAddsound);
  setValue(engine::saturatingAdd(value(), RewAddition));
  updateNumberMaterials();
  if (player::Number* n = number()) {
    n->AddNum(engine::saturatingAdd(RewAddition, n->number));
    n->ResetPosition();
    n->SetCollider();
  }
  if (admultiplier) admultiplier->setActive(false);
  // The pop is played only while its animator is enabled, whereas the two multiplying rewards play
  // it regardless.
  if (NumberAnim && NumberAnim->enabled()) playPop();
  sendEvent("Add_Number_RewardCompleted" + levelText());
}

}  // namespace track
