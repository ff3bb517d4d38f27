#include "ads/reward_dispatch.h"

#include "engine/saturating_int.h"
#include "engine/engine.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "economy/reward/horizontal_spiner.h"
#include "economy/spin/spin_prize.h"
#include "player/number.h"
#include "track/trigger_controller.h"

namespace ads {

namespace {

using game::GameManager;

GameManager& manager(engine::World& world) { return GameManager::Instance(world).deref(); }
player::Number& number(engine::World& world) { return player::Number::Instance(world).deref(); }
track::TriggerController& rules(engine::World& world) { return track::TriggerController::Instance(world).deref(); }
std::string levelNumber(engine::World& world) { return std::to_string(engine::saturatingAdd(manager(world).LevelNo, 1)); }

// The completion panel is reached through the game manager's reference, the wheel through its own
// instance; the slider screen takes its grant itself once it sees the flag served, so it is not
// called and is no missing screen.
void earnCompleteReward(engine::World& world) {
  if (engine::GameObject* panel = manager(world).completePannelReward.get()) {
    for (auto& c : panel->components())
      if (c->hasOperation("EarnReward")) {
        c->callOperation("EarnReward");
        return;
      }
    throw engine::NullReference("the completion panel " + panel->name + " has no EarnReward");
  }
  if (auto& wheel = economy::SpinPrize::Instance(world)) {
    wheel->EarnReward();
    return;
  }
  if (economy::horizontalSpiner::Instance(world)) return;
  throw engine::NullReference("no level-complete screen takes the reward");
}

void popUpReward(engine::World& world, int value, float income, const char* event) {
  if (manager(world).UpgradeBaseNumberPopUp) manager(world).UpgradeBaseNumberPopUp->setActive(false);
  auto& store = world.store();
  namespace k = game::keys;
  if (value) k::write(store, k::PlayerNumValue, engine::saturatingAdd(k::read(store, k::PlayerNumValue), value));
  if (income != 0) k::write(store, k::CurrentIncome, k::read(store, k::CurrentIncome) + income);
  GameManager::FireBaseEvents(world, "Rewarded_Completed" + levelNumber(world) + event);
}

struct Step {
  const char* name;
  bool game::GameManagerSession::*flag;
  void (*grant)(engine::World&);
};

const Step kSteps[] = {
    {"CompleteReward", &game::GameManagerSession::CompleteReward,
     [](engine::World& world) {
       earnCompleteReward(world);
       GameManager::FireBaseEvents(world, "CompleteLeve_RewardedAd_Close" + levelNumber(world));
     }},
    {"is5xre", &game::GameManagerSession::is5xre, [](engine::World& world) { rules(world).MultiplierReward(); }},
    {"isincreases", &game::GameManagerSession::isincreases, [](engine::World& world) { number(world).RewardNow(); }},
    {"isincome", &game::GameManagerSession::isincome, [](engine::World& world) { number(world).RewardNowIncome(); }},
    {"IsrewAddition", &game::GameManagerSession::IsrewAddition, [](engine::World& world) { rules(world).AdditionReward(); }},
    {"ismultianyNo", &game::GameManagerSession::ismultianyNo, [](engine::World& world) { rules(world).RewardValeMultiply(); }},
    {"IsCash", &game::GameManagerSession::IsCash, [](engine::World& world) { manager(world).AdCash(); }},
    {"IsSkinSet", &game::GameManagerSession::IsSkinSet, [](engine::World& world) { number(world).NewSkinAssign(); }},
    {"IsMagnet", &game::GameManagerSession::IsMagnet,
     [](engine::World& world) {
       game::LevelManager::Instance(world).deref().IsMagnet = true;
       GameManager::FireBaseEvents(world, "Rewarded_Completed" + levelNumber(world) + "GetMagnet");
     }},
    {"IsRevive", &game::GameManagerSession::IsRevive, [](engine::World& world) { rules(world).ReviveSuccessFull(); }},
    {"IsBaseNumPopup", &game::GameManagerSession::IsBaseNumPopup, [](engine::World& world) { popUpReward(world, 50, 0, "BaseNum_PopUp_Increase"); }},
    {"IsIncomePopUp", &game::GameManagerSession::IsIncomePopUp, [](engine::World& world) { popUpReward(world, 0, 0.5f, "Income_PopUp_Increase"); }},
    {"IsBothPopUp", &game::GameManagerSession::IsBothPopUp,
     [](engine::World& world) { popUpReward(world, 50, 0.5f, "BaseNumAndIncome_PopUp_Increase"); }},
    {"isgetcash", &game::GameManagerSession::isgetcash, [](engine::World& world) { manager(world).AddCashPopUp(); }},
};

}  // namespace

void serveRewardFlags(engine::World& world, const std::function<void(const char* flag)>& granted) {
  try {
    for (const Step& s : kSteps) {
      bool& pending = GameManager::session(world).*s.flag;
      if (!pending) continue;
      pending = false;
      s.grant(world);
      if (granted) granted(s.name);
    }
  } catch (const std::exception& e) {
    world.log().info(std::string("Null Reference Exception: ") + e.what());
  }
}

}  // namespace ads
