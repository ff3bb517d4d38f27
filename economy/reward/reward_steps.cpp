/*
 * Carries a level-complete reward from the claim to the payout, as free functions that take the
 * world or the calling screen. A claim marks a flag in the manager's session, the grant scales the
 * player's values and closes the panel, and the closing schedules the screen's own StartAnim.
 * Nothing is stored here: the state lives in the game manager, the player singletons and the
 * settings store.
 */
#include "economy/reward/reward_steps.h"

#include "engine/engine.h"
#include "engine/saturating_int.h"
#include "engine/store/settings_store.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "game/manager/rewarded_request.h"
#include "player/float_text.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/trigger_controller.h"

namespace economy {

using game::GameManager;

// The event carries the level index plus one, so index 4 is sent as 5; without a manager the index
// counts as 0.
void requestCompleteReward(engine::World& world) {
  game::requestRewarded(world, GameManager::session(world).CompleteReward);
  const int levelNo = GameManager::Instance(world) ? GameManager::Instance(world)->LevelNo : 0;
  GameManager::FireBaseEvents(world, "CompleteLeve_RewardedAd" + std::to_string(engine::saturatingAdd(levelNo, 1)));
}

// Both values take the same multiplier and saturate instead of wrapping. The multiplication comes
// first because AddNum1 is handed the already multiplied value.
void grantMultiplied(engine::Component& screen, int multiplier) {
  engine::World& world = screen.world();
  player::Number& number = player::Number::Instance(world).deref();
  player::NumberValue& value = player::NumberValue::Instacne(world).deref();
  number.number = engine::saturatingMul(number.number, multiplier);
  value.Value = engine::saturatingMul(value.Value, multiplier);
  track::TriggerController::Instance(world).deref().Reward();
  number.AddNum1(value.Value);
  closeCompletePanel(screen);
  // A time scale of 1 or more is left as it is.
  if (world.time().timeScale < 1) world.setTimeScale(1);
}

void closeCompletePanel(engine::Component& screen) {
  if (auto& gm = GameManager::Instance(screen.world()); gm && gm->CompletePannel) gm->CompletePannel->setActive(false);
  screen.invoke("StartAnim", 1);
}

// The income text is shown before the rules are checked, so it appears even when the payout cannot
// start. The catch also covers a NullReference thrown from inside AddAnimationNumber, which is
// logged and does not reach the caller.
void startPayout(engine::World& world, track::TriggerController* rules) {
  if (auto& gm = GameManager::Instance(world); gm && gm->MultiplierText) {
    gm->MultiplierText->gameObject().setActive(true);
    gm->MultiplierText->setText(player::incomeText(game::keys::read(world.store(), game::keys::CurrentIncome)));
  }
  try {
    if (!rules) throw engine::NullReference("the player has no TriggerController");
    rules->AddAnimationNumber();
  } catch (const engine::NullReference& e) {
    world.log().error(std::string("Null Reference Exception: ") + e.what());
  }
}

track::TriggerController* rulesOn(engine::GameObject* player) {
  return player ? player->getComponent<track::TriggerController>() : nullptr;
}

}  // namespace economy
