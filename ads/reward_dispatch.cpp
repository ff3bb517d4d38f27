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

GameManager& manager() { return GameManager::Instance.deref(); }
player::Number& number() { return player::Number::Instance.deref(); }
track::TriggerController& rules() { return track::TriggerController::Instance.deref(); }
std::string levelNumber() { return std::to_string(engine::saturatingAdd(manager().LevelNo, 1)); }

// The completion panel is reached through the game manager's reference, the wheel through its own
// instance; the slider screen takes its grant itself once it sees the flag served, so it is not
// called and is no missing screen.
void earnCompleteReward() {
  if (engine::GameObject* panel = manager().completePannelReward.get()) {
    for (auto& c : panel->components())
      if (c->hasOperation("EarnReward")) {
        c->callOperation("EarnReward");
        return;
      }
    throw engine::NullReference("the completion panel " + panel->name + " has no EarnReward");
  }
  if (auto& wheel = economy::SpinPrize::Instance) {
    wheel->EarnReward();
    return;
  }
  if (economy::horizontalSpiner::Instance) return;
  throw engine::NullReference("no level-complete screen takes the reward");
}

void popUpReward(engine::World& world, int value, float income, const char* event) {
  if (manager().UpgradeBaseNumberPopUp) manager().UpgradeBaseNumberPopUp->setActive(false);
  auto& store = world.store();
  namespace k = game::keys;
  if (value) k::write(store, k::PlayerNumValue, engine::saturatingAdd(k::read(store, k::PlayerNumValue), value));
  if (income != 0) k::write(store, k::CurrentIncome, k::read(store, k::CurrentIncome) + income);
  GameManager::FireBaseEvents(world, "Rewarded_Completed" + levelNumber() + event);
}

struct Step {
  const char* name;
  bool* flag;
  void (*grant)(engine::World&);
};

const Step kSteps[] = {
    {"CompleteReward", &GameManager::CompleteReward,
     [](engine::World& w) {
       earnCompleteReward();
       GameManager::FireBaseEvents(w, "CompleteLeve_RewardedAd_Close" + levelNumber());
     }},
    {"is5xre", &GameManager::is5xre, [](engine::World&) { rules().MultiplierReward(); }},
    {"isincreases", &GameManager::isincreases, [](engine::World&) { number().RewardNow(); }},
    {"isincome", &GameManager::isincome, [](engine::World&) { number().RewardNowIncome(); }},
    {"IsrewAddition", &GameManager::IsrewAddition, [](engine::World&) { rules().AdditionReward(); }},
    {"ismultianyNo", &GameManager::ismultianyNo, [](engine::World&) { rules().RewardValeMultiply(); }},
    {"IsCash", &GameManager::IsCash, [](engine::World&) { manager().AdCash(); }},
    {"IsSkinSet", &GameManager::IsSkinSet, [](engine::World&) { number().NewSkinAssign(); }},
    {"IsMagnet", &GameManager::IsMagnet,
     [](engine::World& w) {
       game::LevelManager::Instance.deref().IsMagnet = true;
       GameManager::FireBaseEvents(w, "Rewarded_Completed" + levelNumber() + "GetMagnet");
     }},
    {"IsRevive", &GameManager::IsRevive, [](engine::World&) { rules().ReviveSuccessFull(); }},
    {"IsBaseNumPopup", &GameManager::IsBaseNumPopup, [](engine::World& w) { popUpReward(w, 50, 0, "BaseNum_PopUp_Increase"); }},
    {"IsIncomePopUp", &GameManager::IsIncomePopUp, [](engine::World& w) { popUpReward(w, 0, 0.5f, "Income_PopUp_Increase"); }},
    {"IsBothPopUp", &GameManager::IsBothPopUp,
     [](engine::World& w) { popUpReward(w, 50, 0.5f, "BaseNumAndIncome_PopUp_Increase"); }},
    {"isgetcash", &GameManager::isgetcash, [](engine::World&) { manager().AddCashPopUp(); }},
};

}  // namespace

void serveRewardFlags(engine::World& world, const std::function<void(const char* flag)>& granted) {
  try {
    for (const Step& s : kSteps) {
      if (!*s.flag) continue;
      *s.flag = false;
      s.grant(world);
      if (granted) granted(s.name);
    }
  } catch (const std::exception& e) {
    world.log().info(std::string("Null Reference Exception: ") + e.what());
  }
}

}  // namespace ads
