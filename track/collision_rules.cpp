// The rules for solid track objects: reducible obstacles that count the number down, cutter blades
// that wear it down, and collectables larger than the number that it crashes into.
#include <algorithm>

#include "engine/haptics/haptics_service.h"
#include "engine/saturating_int.h"
#include "game/level/level_manager.h"
#include "player/number.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "track/reduce_able_object.h"

namespace track {

namespace {

// A reference that is not set is skipped, so callers can pass optional sounds and particles
// without checking them first.
void setObjectActive(engine::Component* c, bool on) {
  if (c) c->gameObject().setActive(on);
}

// Without a LevelManager the caller gets its own fallback back. The callers here pass the mover's
// current speed, so in that case the speed simply stays as it is.
float levelSpeed(engine::World& world, float fallback) {
  auto* level = game::LevelManager::Instance(world).get();
  return level ? level->Playerspeed : fallback;
}

}  // namespace

void TriggerController::reducibleEnter() {
  if (DecreaseNumAudio && !DecreaseNumAudio->gameObject().activeSelf()) {
    DecreaseNumAudio->gameObject().setActive(true);
    world().log().info("IsItHere");
  }
}

// One step of contact with an obstacle. It records the obstacle in reducabelObject and
// colliedObject, which reducibleCountDown works from, and each step that takes a unit also slows
// the mover and asks for IncreaseSpeed 2 seconds later.
void TriggerController::reducibleStay(engine::GameObject& obstacle) {
  auto* reducible = obstacle.getComponent<ReduceAbleObject>();
  if (!reducible) {
    world().log().error("TriggerController: the obstacle \"" + obstacle.path() + "\" has no ReduceAbleObject");
    return;
  }
  // A flattened obstacle is switched off before any contact state is set, so it takes nothing from
  // the number and starts no buzz.
  if (obstacle.transform().localScale->z <= 0) {
    obstacle.setActive(false);
    setMoveSpeed(15);
    return;
  }
  isOnReducAble = true;
  reducabelObject = &obstacle;
  if (!IsHapticContinous) {
    // The steady buzz of pushing through ignores the vibration setting.
    IsHapticContinous = true;
    engine::hapticsOf(world()).playConstant(0.05f, 1.0f, 0.8f, engine::HapticPreset::LightImpact);
  }
  // This reads the value left by earlier steps. An obstacle that reaches 0 through the subtraction
  // below is therefore switched off on a later step, not on the same one.
  if (reducible->Value <= 0) {
    invoke("IncreaseSpeed", 0.01);
    world().log().info("SpeedIncreased1");
    obstacle.setActive(false);
  }
  // The first step with nothing left raises ontimeReload and asks for the reload. While that flag
  // stays up, later steps take this branch instead, so the reload is not asked for again.
  if (value() > 0 || ontimeReload) {
    reducible->Value = engine::saturatingSub(reducible->Value, 1);
    if (SplatParticles) {
      SplatParticles->gameObject().setActive(true);
      SplatParticles->play();
    }
    updateNumberMaterials();
    setMoveSpeed(10);
    // Every step asks for its own call; none is cancelled.
    invoke("IncreaseSpeed", 2);
    world().log().info("SpeedIncreased2");
    isCollided = true;
    // reducibleExit schedules this call 0.1 seconds ahead. Touching an obstacle again within that
    // time withdraws it.
    cancelInvoke("startReverseAgain");
    colliedObject = &obstacle;
  } else {
    ontimeReload = true;
    reloadGameplay();
  }
}

void TriggerController::reducibleCountDown() {
  auto* reducible = reducabelObject ? reducabelObject->getComponent<ReduceAbleObject>() : nullptr;
  if (reducible) reducible->SetScaleDown();
  // With no obstacle recorded the depth counts as 0, which takes the branch that ends the contact.
  float depth = colliedObject ? colliedObject->transform().localScale->z : 0;
  if (depth <= 1) {
    isCollided = false;
    onetime = false;
    if (reducabelObject) reducabelObject->setActive(false);
    if (auto* m = mover()) m->moveSpeed = levelSpeed(world(), m->moveSpeed);
    setObjectActive(DecreaseNumAudio.get(), false);
    depth = 0;
  }
  // This matters when the depth was set to 0 above: reducibleStay looks for a z of 0 or less to
  // treat the obstacle as flattened.
  if (colliedObject) colliedObject->transform().localScale.edit().z = depth;
  if (!reducible) return;
  reducible->UpdateValue(ScaleDownSpeed * world().time().dt());
  player::Number* n = number();
  if (!n) return;
  if (!onetime) {
    // The target is the number less what the obstacle holds at the first counted frame.
    finalNumber = engine::saturatingSub(n->number, reducible->Value);
    onetime = true;
  }
  world().log().info("FinalNo" + std::to_string(finalNumber));
  // Without the clamp, a frame longer than 1/11 of a second would carry the number past its
  // target.
  const float t = std::clamp(11.f * world().time().dt(), 0.f, 1.f);
  // The gap is taken in 64 bits (a number and a target at opposite ends of the range).
  const float gap = static_cast<float>(static_cast<long long>(finalNumber) - n->number);
  const float v = static_cast<float>(n->number) + gap * t;
  const int next = engine::clampToInt(static_cast<double>(v));
  n->AddNum(next);
  setValue(next);
}

void TriggerController::reducibleExit(engine::GameObject& obstacle) {
  world().log().info("ExitReducAble");
  isOnReducAble = false;
  if (auto* reducible = obstacle.getComponent<ReduceAbleObject>()) reducible->pausetween();
  if (auto* m = mover()) m->moveSpeed = levelSpeed(world(), m->moveSpeed);
  // Cancelling first leaves one pending call, timed from the latest exit.
  cancelInvoke("OffReducableSound");
  invoke("OffReducableSound", 0.1);
  isCollided = false;
  cancelInvoke("startReverseAgain");
  invoke("startReverseAgain", 0.1);
}

// Run by name after a delay from reducibleStay and cutterStay. Clearing IsHapticContinous lets the
// next obstacle contact start the buzz again.
void TriggerController::IncreaseSpeed() {
  world().log().info("SpeedIncreases");
  isOnReducAble = false;
  if (auto* m = mover()) m->moveSpeed = levelSpeed(world(), m->moveSpeed);
  setObjectActive(SplatParticles.get(), false);
  setObjectActive(SplatParticlesRed.get(), false);
  setObjectActive(DecreaseNumAudio.get(), false);
  IsHapticContinous = false;
}

// The flag is read again after the delay because reducibleStay may have set it for the next
// obstacle, whose sound has to go on.
void TriggerController::OffReducableSound() {
  if (!isOnReducAble) setObjectActive(DecreaseNumAudio.get(), false);
}

void TriggerController::cutterStay() {
  player::Number* n = number();
  if (!n) return;
  if (value() <= 0) {
    n->AddNum(0);
    return;
  }
  if (IsFail) return;
  // Contact is reported step by step, so each step adds a tenth and roughly ten steps cost the
  // number one unit.
  numtodecrease += 0.1f;
  if (numtodecrease < 1) return;
  if (value() == 1) {
    n->AddNum(0);
    return;
  }
  numtodecrease = 1 - numtodecrease;
  playOneShot(spin);
  n->AddNum(engine::saturatingSub(n->number, 1));
  // Copies the Number's own count after the change, so the two counts agree.
  setValue(n->number);
  updateNumberMaterials();
  setMoveSpeed(8);
  world().log().info("Cutter");
  if (SplatParticlesRed) {
    SplatParticlesRed->gameObject().setActive(true);
    SplatParticlesRed->play();
  }
  vibrate(engine::HapticPreset::LightImpact);
  world().log().info("SpeedIncreased3");
  invoke("IncreaseSpeed", 0.3);
}

// IsNotDestroy lets one crash through until ReviveSuccessFull clears it. The collectable is kept
// in LastTriggerNum so that a revive can hide it and the number does not hit it again, and
// BreakNum shatters the number before it opens the revive panel.
void TriggerController::crashIntoCollectable(engine::GameObject& collectable) {
  if (IsNotDestroy) return;
  vibrate(engine::HapticPreset::Warning);
  IsNotDestroy = true;
  playOneShot(bricksound);
  if (auto* n = number()) n->ReplaceMat();
  IsFail = true;
  multiplicationPopScale();
  LastTriggerNum = &collectable;
  setMoverEnabled(false);
  startRoutine(BreakNum());
  sendEvent("Fail_GreaterNoCollide_level_" + levelText());
}

}  // namespace track
