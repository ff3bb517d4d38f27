// The rules for the trigger volumes the number enters, stays in and leaves, by tag.
#include <cmath>
#include <cstdio>

#include "cameras/camera_follow.h"
#include "cameras/camera_follow_forward.h"
#include "crowds/clash_complete.h"
#include "crowds/enemy_creator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/saturating_int.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "game/manager/rewarded_request.h"
#include "player/float_text.h"
#include "player/jump_animation.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/tags.h"
#include "player/trigger_controller.h"
#include "services/ad_requests.h"
#include "track/floating_label.h"
#include "track/gate_controller.h"
#include "track/pop_scales.h"
#include "track/value_holders.h"

namespace track {

namespace {

// The requests object can be null, which counts as no ad.
bool rewardedAdAvailable(engine::World& world) {
  return services::adRequests(world) && services::adRequests(world)->IsRewardedAdAvailable();
}

void hide(engine::GameObject& go) { go.setActive(false); }

cameras::CameraFollow* camera(engine::World& world) { return cameras::CameraFollow::instance(world).get(); }

// snprintf stops at the buffer's 96 bytes, terminator included, so huge coordinates are cut short
// instead of overrunning it.
std::string formatPoint(engine::Vec3 p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}

}  // namespace

// Rules run in table order. A handler that returns true ends the pass, and one that returns false
// lets later rules compare the tag as it then stands.
void TriggerController::onTriggerEnter(engine::Collider& other) {
  // The tag is read again before each rule: a rule that retags the volume hands it on to the
  // rules after it, as the object it leaves behind would be met.
  for (const TriggerRule& rule : triggerRules())
    if (other.tag() == rule.tag && rule.handle(*this, other)) return;
}

// Limits are rewritten on each stay, so values that cameraValues puts on the mover last only until
// the next stay in a limit volume.
void TriggerController::onTriggerStay(engine::Collider& other) {
  if (!other.compareTag(tags::kLimt)) return;
  auto* limits = other.gameObject().getComponent<player::PlayerLimitValue>();
  auto* m = mover();
  if (!limits || !m) return;
  m->SwapLeftLimit = m->left = limits->Left;
  m->SwapRightLimit = m->right = limits->Right;
}

// Leaving one limit volume restores the defaults even if another still overlaps; the next stay in
// that one writes its limits again.
void TriggerController::onTriggerExit(engine::Collider& other) {
  if (other.compareTag(tags::kLimt)) {
    if (auto* m = mover()) {
      m->SwapLeftLimit = m->left = -kDefaultLimit;
      m->SwapRightLimit = m->right = kDefaultLimit;
    }
  }
  // Undoes parentTrack; otherwise the number would go on moving with the object it has left.
  if (other.compareTag(tags::kParentTrack)) transform().setParent(nullptr, true);
}

void TriggerController::speedBooster() {
  setMoveSpeed(kBoosterSpeed);
  if (auto* cam = camera(world())) cam->IsBooster = true;
  // Each booster has its own routine; the first to finish restores the speed.
  startRoutine(OffBooster());
}

// The speed comes from the level's Playerspeed, not from a copy taken on entry, so a booster
// entered during another boost cannot bring back the boosted speed as the normal one.
engine::Routine TriggerController::OffBooster() {
  co_await engine::wait(kBoosterSeconds);
  if (auto* level = game::LevelManager::Instance(world()).get()) setMoveSpeed(level->Playerspeed);
  if (auto* cam = camera(world())) {
    cam->yOffset = 15.7f;
    cam->zOffset = -22;
  }
}

void TriggerController::parentTrack(engine::Collider& other) {
  transform().setParent(&other.transform(), true);
  world().log().info("ParentTrack");
}

// With no ad available it returns before hiding, so the magnet stays in the level.
void TriggerController::magnet(engine::Collider& other) {
  if (!rewardedAdAvailable(world())) return;
  hide(other.gameObject());
  game::requestRewarded(world(), game::GameManager::session(world()).IsMagnet);
}

// Hands the current number to the mover as the total that Colliding compares with each NextValue,
// so it has to run before the first step is touched. Without a number the total is 0, and a step
// with NextValue 0 or more ends the climb at once.
void TriggerController::finishLineStair() {
  player::Number* n = number();
  if (n && n->AllNumberCollider) {
    n->AllNumberCollider->center = {0, 0.610556f, 0.3147376f};
    n->AllNumberCollider->size = {1, 1.272955f, 0.9303005f};
  }
  if (auto* m = mover()) m->TotalNumbeValue = n ? n->number : 0;
  IsStairEnding = true;
}

void TriggerController::holeDrop() {
  world().log().info("TrigggggggeeeeerHole");
  setMoverEnabled(false);
}

// The body becomes kinematic and the mover is switched off before the clash starts, so that
// neither forces nor steering carry the number on through it.
void TriggerController::clash(engine::Collider& other) {
  if (rb) rb->isKinematic = true;
  setMoverEnabled(false);
  if (popAnimation) popAnimation->setActive(false);
  if (auto* start = other.gameObject().getComponent<crowds::ClashComplete>()) start->StartClash();
  if (auto* enemies = crowds::EnemyCreator::Instance(world()).get()) enemies->PlayAnim();
  vibrate(engine::HapticPreset::LightImpact);
}

// Freezes the number as clash does, but also ends the run: speed 0, Iscomplete set and the menu
// buttons hidden.
void TriggerController::holeTrack(engine::Collider& other) {
  if (rb) rb->isKinematic = true;
  setMoverEnabled(false);
  if (popAnimation) popAnimation->setActive(false);
  auto* start = other.gameObject().getComponent<crowds::ClashComplete>();
  if (start) start->StartClash();
  setMoveSpeed(0);
  if (auto* cam = camera(world())) cam->yOffset = 20;
  Iscomplete = true;
  hideMenuButtons();
  // The camera keeps its present target unless the clash supplies PlayerCharacters.
  if (auto* cam = camera(world()))
    if (start && start->PlayerCharacters) cam->target = start->PlayerCharacters;
  vibrate(engine::HapticPreset::Success);
}

void TriggerController::multiplyGate(engine::Collider& other) {
  auto* factor = other.gameObject().getComponent<MuliplicationValue>();
  // Returning here leaves the gate visible and the number unchanged.
  if (!factor) {
    world().log().error("TriggerController: the \"2X\" gate \"" + other.gameObject().path() +
                        "\" has no MuliplicationValue");
    return;
  }
  vibrate(engine::HapticPreset::LightImpact);
  playPop();
  // The scale is picked from the number before the multiplication, since AddNum runs further down.
  multiplicationPopScale();
  popParticles();
  playOneShot(NumAddsound);
  // The sign has to be made before the gate is hidden, because floatGateLabel takes its colour
  // from the gate's first visible part.
  floatGateLabel(other.gameObject(),
                 multiplierSign(factor->valuemultiplierfloat, player::storedNumeralStyle(world().store())));
  hide(other.gameObject());
  // The product is kept as a float for the log only: 7 times 1.5 gives 10.5 here, while the value
  // stored below is an int.
  const float product = static_cast<float>(value()) * factor->valuemultiplierfloat;
  world().log().info("Value" + player::floatText(product));
  const int next = multiplyTruncated(value(), factor->valuemultiplierfloat);
  setValue(next);
  player::Number* n = number();
  if (n) n->AddNum(next);
  updateNumberMaterials();
  // Position and collider are refreshed after AddNum so that they work from the new number, the
  // same order as in additionPop.
  if (n) {
    n->ResetPosition();
    n->SetCollider();
  }
  startRoutine(NumberAddUp());
}

void TriggerController::rewardedAddition(engine::Collider& other) {
  auto* bonus = other.gameObject().getComponent<MuliplicationValue>();
  playOneShot(NumAddsound);
  if (!bonus) {
    world().log().error("TriggerController: the bonus \"" + other.gameObject().path() + "\" has no MuliplicationValue");
    return;
  }
  // RewAddition carries either a factor or an amount, and the session flag passed to the request
  // tells which. A multiplying bonus with mulplicationValue 3 stores 3 with ismultianyNo; an
  // adding one with MultiplierNumber 50 stores 50 with IsrewAddition. admultiplier remembers the
  // hidden bonus object.
  if (rewardedAdAvailable(world())) {
    if (bonus->IsMultiply) {
      hide(other.gameObject());
      RewAddition = bonus->mulplicationValue;
      game::requestRewarded(world(), game::GameManager::session(world()).ismultianyNo);
      admultiplier = &other.gameObject();
    } else {
      hide(other.gameObject());
      RewAddition = bonus->MultiplierNumber;
      game::requestRewarded(world(), game::GameManager::session(world()).IsrewAddition);
      admultiplier = &other.gameObject();
    }
  }
  // The event goes out whether or not an ad was available, and it names MultiplierNumber even for
  // a multiplying bonus.
  sendEvent(std::to_string(bonus->MultiplierNumber) + "RewardHit_Addition" + levelText());
}

// Sound and event happen on each hit, but the object is hidden and remembered only when an ad can
// be requested.
void TriggerController::rewardMultiplier(engine::Collider& other) {
  playOneShot(NumAddsound);
  if (rewardedAdAvailable(world())) {
    hide(other.gameObject());
    game::requestRewarded(world(), game::GameManager::session(world()).is5xre);
    admultiplier = &other.gameObject();
  }
  sendEvent("5X_RewardHit" + levelText());
}

// Returns true only when the gate beats the number, which stops the remaining rules for this
// contact.
bool TriggerController::gate(engine::Collider& other) {
  auto* g = other.gameObject().getComponent<GateController>();
  player::Number* n = number();
  if (!g || !n) {
    world().log().error("TriggerController: the gate \"" + other.gameObject().path() + "\" has no GateController");
    return false;
  }
  if (g->IsGreen) {
    playOneShot(NumAddsound);
    // The value and the shown number are stored apart and each gets the addition: from 10, a gate
    // of 5 makes the value 15 here, and additionPop adds the same 5 to n->number.
    setValue(engine::saturatingAdd(value(), g->Value));
    updateNumberMaterials();
    additionPop(g->Value);
    floatGateLabel(other.gameObject(), gateSign('+', g->Value, player::storedNumeralStyle(world().store())));
    hide(other.gameObject());
    return false;
  }
  // Equality counts as a loss: with value 10, a gate of 10 ends here, while a gate of 9 leaves 1.
  if (g->Value >= value()) {
    // The number shows 0 and fails through FailOnZero; the gate stays.
    n->AddNum(0);
    return true;
  }
  playOneShot(NumAddsound);
  // Here the shown number is reduced first and then copied into the value, so the two agree
  // afterwards.
  n->AddNum(engine::saturatingSub(n->number, g->Value));
  setValue(n->number);
  updateNumberMaterials();
  if (SplatParticlesRed) {
    SplatParticlesRed->gameObject().setActive(true);
    SplatParticlesRed->play();
  }
  vibrate(engine::HapticPreset::LightImpact);
  floatGateLabel(other.gameObject(), gateSign('-', g->Value, player::storedNumeralStyle(world().store())));
  hide(other.gameObject());
  return false;
}

// Returns true when only the magnet's range was touched, so nothing is added yet; the later
// contact with the collectable's own box reaches the code below.
bool TriggerController::collectable(engine::Collider& other) {
  auto* theirs = other.gameObject().getComponent<player::NumberValue>();
  if (!theirs) {
    world().log().error("TriggerController: the collectable \"" + other.gameObject().path() + "\" has no NumberValue");
    return false;
  }
  auto* level = game::LevelManager::Instance(world()).get();
  if (level && level->IsMagnetIsMagnetCollect && dynamic_cast<engine::SphereCollider*>(&other)) {
    // Only the magnet's pick-up range: the collectable flies in and is taken at its own box.
    theirs->IsMagnetActive = true;
    const engine::Vec3 fwd = transform().forward();
    const engine::Vec3 to = other.transform().position() - transform().position();
    const float lengths = fwd.length() * to.length();
    float angle = 0;
    // Dividing by both lengths gives the cosine, and the clamp stops rounding from pushing acos
    // outside -1 to 1, where it yields NaN. The factor turns radians into degrees. A collectable
    // straight to the side gives 90 and is not flagged; one straight ahead gives 0, one straight
    // behind 180, and both are. If either vector has almost no length, the angle stays 0 and is
    // flagged too.
    if (lengths >= 1e-15f) angle = std::acos(std::clamp(engine::dot(fwd, to) / lengths, -1.f, 1.f)) * 57.29578f;
    if (angle < 45 || angle > 135) {
      theirs->isCollidingFromBack = true;
      world().log().info("Player collided from the back!");
    }
    return true;
  }
  // A sound still playing is left alone, so quick pick-ups do not pile up copies of it.
  if (!audio || !audio->isPlaying()) playOneShot(NumAddsound);
  hide(other.gameObject());
  setValue(engine::saturatingAdd(value(), theirs->Value));
  updateNumberMaterials();
  additionPop(theirs->Value);
  return false;
}

// IsFail also mutes the jump sound if a jump pad is touched after the fall.
void TriggerController::fallOff() {
  IsFail = true;
  if (auto* n = number()) n->ReplaceMat();
  startRoutine(ReplayGame(1));
  setMoverEnabled(false);
  sendEvent("Fail_TrackDown_level_" + levelText());
}

// IsJump makes further pads do nothing until JumpFalse clears it after kJumpBlockSeconds, so one
// take-off cannot trigger twice.
void TriggerController::jump(engine::Collider& other) {
  if (IsJump) return;
  if (!IsFail) playOneShot(JumpSound);
  auto* jumper = gameObject().getComponent<player::JumpAnimation>();
  if (other.gameObject().getComponent<JumpValue>()) {
    // Nothing sets the height back: later pads of this run jump as high.
    if (jumper) jumper->jumpHeight = kLongJumpHeight;
    world().log().info("IsHereForLongjump");
  }
  IsJump = true;
  if (jumper) jumper->Jump();
  startRoutine(JumpFalse());
}

engine::Routine TriggerController::JumpFalse() {
  co_await engine::wait(kJumpBlockSeconds);
  IsJump = false;
}

// Acts on the first centre line only, as the flag blocks later ones. The closest point on the box
// tells the side: with the box from -1 to 1 and the number at x -3, p.x is -1, left of centre 0,
// so the shift is -shiftAmount. A number exactly at the centre gets the positive shift.
void TriggerController::centerLine(engine::Collider& other) {
  if (IscenterlineTrigger) return;
  IscenterlineTrigger = true;
  const engine::Bounds b = other.bounds();
  const float c = b.center.x;
  const engine::Vec3 p = b.closestPoint(transform().position());
  world().log().info("CollicsionPoint" + formatPoint(p));
  transform().translate({c > p.x ? -shiftAmount : shiftAmount, 0, 0});
}

void TriggerController::cameraValues(engine::Collider& other) {
  auto* limits = other.gameObject().getComponent<cameras::CameraLimitValues>();
  if (!limits) return;
  if (auto* cam = camera(world())) {
    cam->Left = limits->left;
    cam->Right = limits->right;
  }
  // Only left and right change here; SwapLeftLimit and SwapRightLimit keep what the limit volumes
  // wrote.
  if (auto* m = mover()) {
    m->left = limits->left;
    m->right = limits->right;
  }
}

// Ends the slide begun by the kSpeedIncrease rule, which schedules this method by its name as a
// string, so a rename must change both.
void TriggerController::DisAbleDownMove() {
  if (auto* m = mover()) m->IsSlide = false;
}

}  // namespace track
