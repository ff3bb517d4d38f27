#include "ads/reward_dispatch.h"

#include "engine/saturating_int.h"
#include "engine/engine.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "engine/by_name.h"

namespace ads {

namespace {

using game::GameManager;

// Owners that live in other parts of the game are reached by their registered operation, so a
// reward whose owner is not in this scene fails like a null reference.
void callOwner(engine::World& world, const char* type, const char* op) {
  engine::Component* owner = engine::operationOwner(world, type, op);
  if (!owner) throw engine::NullReference(std::string(type) + "." + op + " is not in the scene");
  owner->callOperation(op);
}

GameManager& manager() { return GameManager::Instance.deref(); }
std::string levelNumber() { return std::to_string(engine::saturatingAdd(manager().LevelNo, 1)); }

void popUpReward(engine::World& world, int number, float income, const char* event) {
  if (manager().UpgradeBaseNumberPopUp) manager().UpgradeBaseNumberPopUp->setActive(false);
  auto& store = world.store();
  namespace k = game::keys;
  if (number) k::write(store, k::PlayerNumValue, engine::saturatingAdd(k::read(store, k::PlayerNumValue), number));
  if (income != 0) k::write(store, k::CurrentIncome, k::read(store, k::CurrentIncome) + income);
  GameManager::FireBaseEvents(world, "Rewarded_Completed" + levelNumber() + event);
}

struct Step {
  bool* flag;
  void (*grant)(engine::World&);
};

const Step kSteps[] = {
    {&GameManager::CompleteReward,
     [](engine::World& w) {
       if (manager().completePannelReward) callOwner(w, "CompletePannelReward", "EarnReward");
       else callOwner(w, "SpinPrize", "EarnReward");
       GameManager::FireBaseEvents(w, "CompleteLeve_RewardedAd_Close" + levelNumber());
     }},
    {&GameManager::is5xre, [](engine::World& w) { callOwner(w, "TriggerController", "MultiplierReward"); }},
    {&GameManager::isincreases, [](engine::World& w) { callOwner(w, "Number", "RewardNow"); }},
    {&GameManager::isincome, [](engine::World& w) { callOwner(w, "Number", "RewardNowIncome"); }},
    {&GameManager::IsrewAddition, [](engine::World& w) { callOwner(w, "TriggerController", "AdditionReward"); }},
    {&GameManager::ismultianyNo, [](engine::World& w) { callOwner(w, "TriggerController", "RewardValeMultiply"); }},
    {&GameManager::IsCash, [](engine::World&) { manager().AdCash(); }},
    {&GameManager::IsSkinSet, [](engine::World& w) { callOwner(w, "Number", "NewSkinAssign"); }},
    {&GameManager::IsMagnet,
     [](engine::World& w) {
       game::LevelManager::Instance.deref().IsMagnet = true;
       GameManager::FireBaseEvents(w, "Rewarded_Completed" + levelNumber() + "GetMagnet");
     }},
    {&GameManager::IsRevive, [](engine::World& w) { callOwner(w, "TriggerController", "ReviveSuccessFull"); }},
    {&GameManager::IsBaseNumPopup, [](engine::World& w) { popUpReward(w, 50, 0, "BaseNum_PopUp_Increase"); }},
    {&GameManager::IsIncomePopUp, [](engine::World& w) { popUpReward(w, 0, 0.5f, "Income_PopUp_Increase"); }},
    {&GameManager::IsBothPopUp, [](engine::World& w) { popUpReward(w, 50, 0.5f, "BaseNumAndIncome_PopUp_Increase"); }},
    {&GameManager::isgetcash, [](engine::World&) { manager().AddCashPopUp(); }},
};

}  // namespace

void serveRewardFlags(engine::World& world) {
  try {
    for (const Step& s : kSteps) {
      if (!*s.flag) continue;
      *s.flag = false;
      s.grant(world);
    }
  } catch (const std::exception& e) {
    world.log().info(std::string("Null Reference Exception: ") + e.what());
  }
}

}  // namespace ads
