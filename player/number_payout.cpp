// The end of a run: coins for the collected number times the income, then the next level.
#include <cmath>

#include "engine/haptics/haptics_service.h"
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/trigger_controller.h"

namespace player {

namespace k = game::keys;
using engine::clampToInt;
using engine::saturatingAdd;
using engine::saturatingSub;

namespace {
constexpr double kReloadDelay = 1.0;
constexpr float kBuzzAmplitude = 0.05f, kBuzzFrequency = 1.0f, kBuzzSeconds = 0.8f;
}  // namespace

void Number::ReduceNum(float) {
  // One payout per level: the reward screens' controls can start it more than once before the
  // reload (two quick taps on no thanks, a decline and a grant).
  if (paidOut_) return;
  paidOut_ = true;
  beforeupdatecash = k::read(store(), k::TotalCash);
  totalcollectedcash = number;
  setGravity(false);
  AddCash();
}

int Number::payout(float income, int collected) {
  // The product is a float, as the income is; the coins are its whole part. A payout only ever
  // adds coins: an income that is negative or not a number (a damaged store) pays nothing.
  const double coins = static_cast<double>(income * static_cast<float>(collected));
  if (!std::isfinite(income) || !(coins > 0)) return 0;
  return clampToInt(coins);
}

void Number::AddCash() {
  const int earned = payout(k::read(store(), k::CurrentIncome), totalcollectedcash);
  k::write(store(), k::TotalCash, saturatingAdd(k::read(store(), k::TotalCash), earned));
  refreshCoinText();
  if (auto* rules = track::TriggerController::Instance(world()).get())
    if (rules->CoinAnim) rules->CoinAnim->setActive(false);
  invoke("ReloadScene", kReloadDelay);
}

void Number::ReloadScene() {
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (!gm) {
    world().log().error("Number: no GameManager to name the gameplay scene; the level is not reloaded");
    return;
  }
  world().loadScene(gm->GamePlayScene, true);
}

void Number::ReplayGame() { ReloadScene(); }

void Number::updatednumber(float v) {
  const int shown = clampToInt(static_cast<double>(v));
  AddNum1(shown);
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (gm && gm->TotalCash)
    gm->TotalCash->setText(std::to_string(saturatingSub(saturatingAdd(beforeupdatecash, totalcollectedcash), shown)));
  const float height = gm && gm->LevelNo > 9 ? 0.5799988f : 0.6f;
  for (auto& figure : SpwaningList)
    if (figure) figure->transform().localPosition.edit().y = height;
}

// Test hooks for the vibration motor: one light tap, and a short steady buzz.
void Number::ClickcLight() { engine::hapticsOf(world()).playPreset(engine::HapticPreset::LightImpact); }
void Number::ClickCont() {
  engine::hapticsOf(world()).playConstant(kBuzzAmplitude, kBuzzFrequency, kBuzzSeconds,
                                          engine::HapticPreset::LightImpact);
}

}  // namespace player
