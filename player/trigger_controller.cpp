/*
 * Runs the rules for the player's number: contacts, failing, finishing and a limit on how long a
 * run may last. Engine callbacks arrive here and are passed to handlers by the other object's tag,
 * while small helpers reach the mover, the value, the level and the game manager and cope when one
 * is absent. update drives the countdown, the finish camera and the time guard; fixedUpdate drives
 * the finish drift and the fall check. Iscomplete, IsStairEnding, IsFail and levelCompleted_
 * decide which of these still act.
 */
#include "player/trigger_controller.h"

#include "engine/fracture/fracture.h"
#include "engine/haptics/haptics_service.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/tags.h"

namespace track {

void TriggerController::awake() { engine::claimInstance(Instance(world()), this); }

void TriggerController::start() {
  // Whatever scene data put in audio and rb is replaced by the components on this object. With no
  // AudioSource, playOneShot stays silent.
  audio = gameObject().getComponent<engine::AudioSource>();
  rb = gameObject().getComponent<engine::Rigidbody>();
  stopAllRoutines();
}

void TriggerController::update() {
  if (isCollided) reducibleCountDown();
  // The same condition guards driftToFinish in fixedUpdate, so setting IsStairEnding stops the
  // camera turn and the drift together.
  if (Iscomplete && !IsStairEnding) turnFinishCamera();
  guardRunTime();
}

void TriggerController::fixedUpdate() {
  if (Iscomplete && !IsStairEnding) driftToFinish();
  // The fall check needs a level manager for fallOffDepth and an enabled mover, so a number held
  // by a disabled mover is not failed for its height.
  const auto* level = game::LevelManager::Instance(world()).get();
  const player::ObjectMover* m = mover();
  // Also in the finish phase: a number that misses the finish row and runs off the end falls.
  if (level && m && m->enabled() && !IsFail && !levelCompleted_ && transform().position().y < level->fallOffDepth) {
    world().log().info("TriggerController: the number fell below the track");
    fallOff();
  }
}

void TriggerController::guardRunTime() {
  // From the start tap until the level is counted (its "CurrentLevel" moved on) or the run
  // fails; a revive starts the count again where it stopped.
  const player::ObjectMover* m = mover();
  const int current = game::keys::read(world().store(), game::keys::CurrentLevel);
  // The start is noted once, the first time the mover is seen enabled. Disabling the mover later,
  // as during a jump pull, does not stop the clock.
  if (!runStarted_) {
    if (!m || !m->enabled()) return;
    runStarted_ = true;
    levelAtStart_ = current;
  }
  if (runGuarded_ || IsFail || levelCompleted_ || current != levelAtStart_) return;
  runSeconds_ += world().time().dt();
  const auto* level = game::LevelManager::Instance(world()).get();
  // The fallback of 600 seconds applies when there is no level manager.
  const float limit = level ? level->runSecondsLimit : 600.f;
  if (runSeconds_ <= limit) return;
  // Set before the reload, so the error and the reload request are issued once even if more frames
  // run before the scene changes.
  runGuarded_ = true;
  world().log().error("TriggerController: the run has gone on for " + std::to_string(static_cast<int>(limit)) +
                      " s of game time without completing or failing; the level is reloaded");
  reloadGameplay();
}

// ---- the objects beside the rule engine

player::Number* TriggerController::number() const {
  // The component on this object wins; the world's instance is the fallback. The result can still
  // be null, so callers have to check it.
  if (auto* n = gameObject().getComponent<player::Number>()) return n;
  return player::Number::Instance(world()).get();
}

// Unlike number() and mover(), this has no fallback to a world instance: the value must sit on the
// same object.
player::NumberValue* TriggerController::numberValue() const { return gameObject().getComponent<player::NumberValue>(); }

player::ObjectMover* TriggerController::mover() const {
  if (auto* m = gameObject().getComponent<player::ObjectMover>()) return m;
  return player::ObjectMover::Instance(world()).get();
}

// A missing NumberValue reads as 0, just like a number that is used up, and onCollisionExit
// answers 0 with a reload.
int TriggerController::value() const {
  auto* v = numberValue();
  return v ? v->Value : 0;
}

// Changes the stored value alone; updateNumberMaterials is a separate call.
void TriggerController::setValue(int v) {
  if (auto* nv = numberValue()) nv->Value = v;
}

void TriggerController::updateNumberMaterials() {
  if (auto* level = game::LevelManager::Instance(world()).get()) level->UpdateNumberMaterials();
}

void TriggerController::setMoverEnabled(bool on) {
  if (auto* m = mover()) m->setEnabled(on);
}

// The speed may last just until the mover is next enabled, when ObjectMover::onEnable asks
// levelPlayerSpeed again.
void TriggerController::setMoveSpeed(float s) {
  if (auto* m = mover()) m->moveSpeed = s;
}

int TriggerController::levelNo() const {
  auto* gm = game::GameManager::Instance(world()).get();
  return gm ? gm->LevelNo : 0;
}

// One is added for the text, so a LevelNo of 9 gives "10"; the saturating addition keeps the
// largest int from overflowing.
std::string TriggerController::levelText() const { return std::to_string(engine::saturatingAdd(levelNo(), 1)); }

void TriggerController::sendEvent(const std::string& text) { game::GameManager::FireBaseEvents(world(), text); }

void TriggerController::reloadGameplay() {
  auto* gm = game::GameManager::Instance(world()).get();
  // Without a game manager the scene name falls back to "Gameplay", so a reload can still be
  // requested.
  world().loadScene(gm ? gm->GamePlayScene : std::string("Gameplay"), true);
}

void TriggerController::hideMenuButtons() {
  if (auto* gm = game::GameManager::Instance(world()).get()) {
    if (gm->Setting_btn) gm->Setting_btn->setActive(false);
    if (gm->SkinSelect_btn) gm->SkinSelect_btn->setActive(false);
  }
}

// ---- shared effects

void TriggerController::playOneShot(const std::string& clip) {
  // An empty clip name means that no sound is set, and the call does nothing.
  if (audio && !clip.empty()) audio->playOneShot(clip);
}

// The setting is inverted: 0 means vibration is on and any other value turns it off. The result
// tells the caller whether a preset was requested.
bool TriggerController::vibrate(engine::HapticPreset preset) {
  if (game::keys::read(world().store(), game::keys::Haptics) != 0) return false;
  engine::Haptics& h = engine::hapticsOf(world());
  h.setOutputEnabled(true);
  h.playPreset(preset);
  return true;
}

void TriggerController::popParticles() {
  if (PopParticlesParent) PopParticlesParent->setActive(true);
  if (popparticles) popparticles->play();
}

void TriggerController::playPop() {
  if (NumberAnim) NumberAnim->play("Pop");
}

// A coroutine that holds the pop back by 0.05 s; code that wants it at once can call playPop.
engine::Routine TriggerController::NumberAddUp() {
  co_await engine::wait(0.05);
  playPop();
}

// The three settings stay on the fracture object until the next call, so each caller passes all of
// them. An object found by the search is kept in exploder, which spares later calls the search.
void TriggerController::setFracture(float radius, float force, int count) {
  // The scene has one fracture object; a player left without the reference still finds it.
  if (!exploder) exploder = world().findObjectOfType<engine::Fracture>(true);
  if (!exploder) {
    world().log().error("TriggerController: no fracture object (exploder) to set up");
    return;
  }
  exploder->radius = radius;
  exploder->force = force;
  exploder->targetFragmentCount = count;
}

// ---- contact dispatch

void TriggerController::onCollisionEnter(const engine::Collision& c) {
  // The branches exclude each other, so one contact reaches at most one handler. Cutters are
  // absent here because they act from onCollisionStay.
  engine::GameObject& other = c.gameObject();
  if (other.tag == tags::kReduceAble)
    reducibleEnter();
  else if (other.tag == tags::kCollectable)
    crashIntoCollectable(other);
  else if (other.tag == tags::kNumberFinish)
    numberFinish();
}

// For effects that go on as long as the contact does. reducibleStay is given the touched object,
// while cutterStay works without it.
void TriggerController::onCollisionStay(const engine::Collision& c) {
  engine::GameObject& other = c.gameObject();
  if (other.tag == tags::kReduceAble)
    reducibleStay(other);
  else if (other.tag == tags::kCutter)
    cutterStay();
}

// The tag handlers run before the value is tested, so what they leave of the number decides on the
// reload.
void TriggerController::onCollisionExit(const engine::Collision& c) {
  engine::GameObject& other = c.gameObject();
  if (other.tag == tags::kReduceAble) reducibleExit(other);
  if (other.tag == tags::kCutter) {
    // A fixed speed, whatever the level's own speed was before the cutter.
    setMoveSpeed(13);
    world().log().info("Cutter");
  }
  // Any contact that ends with nothing left of the number starts the level again.
  if (value() <= 0) reloadGameplay();
}

// ---- reflection

void TriggerController::reflect(engine::TypeBuilder<TriggerController>& b) {
  using T = TriggerController;
  // These strings are the names by which data refers to the members, so renaming one breaks data
  // written with the old name. The run guard's own state, such as runStarted_ and runSeconds_, is
  // not listed and so stays out of that data.
  b.field("MainCamera", &T::MainCamera)
      .field("Iscomplete", &T::Iscomplete)
      .field("CompleteCameraAngle", &T::CompleteCameraAngle)
      .field("exploder", &T::exploder)
      .field("IsJump", &T::IsJump)
      .field("popAnimation", &T::popAnimation)
      .field("IsCompleteObstacle", &T::IsCompleteObstacle)
      .field("shiftAmount", &T::shiftAmount)
      .field("CompleteParticle", &T::CompleteParticle)
      .field("GateLabel", &T::GateLabel)
      .field("ChildAnim", &T::ChildAnim)
      .field("rb", &T::rb)
      .field("IsLastObstacle", &T::IsLastObstacle)
      .field("IsFail", &T::IsFail)
      .field("audio", &T::audio)
      .field("NumAddsound", &T::NumAddsound)
      .field("bricksound", &T::bricksound)
      .field("spin", &T::spin)
      .field("JumpSound", &T::JumpSound)
      .field("WinSound", &T::WinSound)
      .field("NeedleSound", &T::NeedleSound)
      .field("PunchSound", &T::PunchSound)
      .field("PopParticlesParent", &T::PopParticlesParent)
      .field("popparticles", &T::popparticles)
      .field("NumberAnim", &T::NumberAnim)
      .field("NumParent", &T::NumParent)
      .field("SplatParticles", &T::SplatParticles)
      .field("SplatParticlesRed", &T::SplatParticlesRed)
      .field("DecreaseNumAudio", &T::DecreaseNumAudio)
      .field("admultiplier", &T::admultiplier)
      .field("RewAddition", &T::RewAddition)
      .field("IsClashComplete", &T::IsClashComplete)
      .field("IsStairEnding", &T::IsStairEnding)
      .field("LastTriggerNum", &T::LastTriggerNum)
      .field("isonMid", &T::isonMid)
      .field("colliedObject", &T::colliedObject)
      .field("reducabelObject", &T::reducabelObject)
      .field("onetime", &T::onetime)
      .field("finalNumber", &T::finalNumber)
      .field("IscenterlineTrigger", &T::IscenterlineTrigger)
      .field("isOnReducAble", &T::isOnReducAble)
      .field("ScaleDownSpeed", &T::ScaleDownSpeed)
      .field("IsHapticContinous", &T::IsHapticContinous)
      .field("isCollided", &T::isCollided)
      .field("ontimeReload", &T::ontimeReload)
      .field("numtodecrease", &T::numtodecrease)
      .field("IsNotDestroy", &T::IsNotDestroy)
      .field("ReviveNoThanks", &T::ReviveNoThanks)
      .field("CoinAnim", &T::CoinAnim)
      .op("FailOnZero", &T::FailOnZero)
      .op("OnClickNoThanksRevivePannel", &T::OnClickNoThanksRevivePannel)
      .op("Revive", &T::Revive)
      .op("OnClickWatchAdRevivePannel", &T::OnClickWatchAdRevivePannel)
      .op("ReviveSuccessFull", &T::ReviveSuccessFull)
      .op("StairComplete", &T::StairComplete)
      .op("FreezePosition", &T::FreezePosition)
      .op("FalseBool", &T::FalseBool)
      .op("Reward", &T::Reward)
      .op("AddAnimationNumber", &T::AddAnimationNumber)
      .op("adanim", &T::adanim)
      .op("MultiplierReward", &T::MultiplierReward)
      .op("RewardValeMultiply", &T::RewardValeMultiply)
      .op("AdditionReward", &T::AdditionReward)
      .op("DisAbleDownMove", &T::DisAbleDownMove)
      .op("IncreaseSpeed", &T::IncreaseSpeed)
      .op("OffReducableSound", &T::OffReducableSound)
      .op("startReverseAgain", &T::startReverseAgain);
}

}  // namespace track
