/*
 * Turns the session's pending-reward flags into actual grants. serveRewardFlags walks
 * game::kRewardFlags in order, clears each set flag and runs the kGrants row that holds the same
 * member pointer; the rows then call the game manager, player number, trigger controller or level
 * manager, or write the store directly. Because the two tables are joined only by that pointer,
 * rewardGrantProblems exists to check that they match.
 */
#include "ads/reward_dispatch.h"

#include "economy/reward/horizontal_spiner.h"
#include "economy/spin/spin_prize.h"
#include "engine/engine.h"
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "game/manager/reward_flags.h"
#include "player/number.h"
#include "player/trigger_controller.h"

namespace ads {

namespace {

using game::GameManager;

GameManager& manager(engine::World& world) { return GameManager::Instance(world).deref(); }
player::Number& number(engine::World& world) { return player::Number::Instance(world).deref(); }
track::TriggerController& rules(engine::World& world) { return track::TriggerController::Instance(world).deref(); }
// Event names carry LevelNo plus one, so LevelNo 0 is reported as "1".
std::string levelNumber(engine::World& world) {
  return std::to_string(engine::saturatingAdd(manager(world).LevelNo, 1));
}

// The completion panel is reached through the game manager's reference, the wheel through its own
// instance; the slider screen takes its grant itself once it sees the flag served, so it is not
// called and is no missing screen.
void earnCompleteReward(engine::World& world) {
  // A panel that is set takes precedence: the wheel is not tried even when the panel turns out to
  // have no EarnReward.
  if (engine::GameObject* panel = manager(world).completePannelReward.get()) {
    for (auto& c : panel->components())
      if (c->hasOperation("EarnReward")) {
        // Only the first component offering EarnReward is called. Returning at once keeps a second
        // one from paying again and stops the walk over a list the call may have changed.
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

// A zero amount leaves its stored value untouched. With 50 and 0, a PlayerNumValue of 100 becomes
// 150 and CurrentIncome is not written; with 0 and 0.5, an income of 1.0 becomes 1.5. At LevelNo 2
// the first case reports "Rewarded_Completed3BaseNum_PopUp_Increase".
void popUpReward(engine::World& world, int value, float income, const char* event) {
  if (manager(world).UpgradeBaseNumberPopUp) manager(world).UpgradeBaseNumberPopUp->setActive(false);
  auto& store = world.store();
  namespace k = game::keys;
  if (value) k::write(store, k::PlayerNumValue, engine::saturatingAdd(k::read(store, k::PlayerNumValue), value));
  if (income != 0) k::write(store, k::CurrentIncome, k::read(store, k::CurrentIncome) + income);
  GameManager::FireBaseEvents(world, "Rewarded_Completed" + levelNumber(world) + event);
}

using game::GameManagerSession;

// What each offer grants, by the flag it is pending under (the flags' order is the serving order).
struct Grant {
  bool GameManagerSession::*flag;
  void (*grant)(engine::World&);
};

// Rows are looked up by flag, so moving one here does not change when it is served. The lambdas
// must capture nothing, or they would not convert to the plain function pointer in Grant.
const Grant kGrants[] = {
    {&GameManagerSession::CompleteReward,
     [](engine::World& world) {
       earnCompleteReward(world);
       GameManager::FireBaseEvents(world, "CompleteLeve_RewardedAd_Close" + levelNumber(world));
     }},
    {&GameManagerSession::is5xre, [](engine::World& world) { rules(world).MultiplierReward(); }},
    {&GameManagerSession::isincreases, [](engine::World& world) { number(world).RewardNow(); }},
    {&GameManagerSession::isincome, [](engine::World& world) { number(world).RewardNowIncome(); }},
    {&GameManagerSession::IsrewAddition, [](engine::World& world) { rules(world).AdditionReward(); }},
    {&GameManagerSession::ismultianyNo, [](engine::World& world) { rules(world).RewardValeMultiply(); }},
    {&GameManagerSession::IsCash, [](engine::World& world) { manager(world).AdCash(); }},
    {&GameManagerSession::IsSkinSet, [](engine::World& world) { number(world).NewSkinAssign(); }},
    {&GameManagerSession::IsMagnet,
     [](engine::World& world) {
       game::LevelManager::Instance(world).deref().IsMagnet = true;
       GameManager::FireBaseEvents(world, "Rewarded_Completed" + levelNumber(world) + "GetMagnet");
     }},
    {&GameManagerSession::IsRevive, [](engine::World& world) { rules(world).ReviveSuccessFull(); }},
    {&GameManagerSession::IsBaseNumPopup,
     [](engine::World& world) { popUpReward(world, 50, 0, "BaseNum_PopUp_Increase"); }},
    {&GameManagerSession::IsIncomePopUp,
     [](engine::World& world) { popUpReward(world, 0, 0.5f, "Income_PopUp_Increase"); }},
    {&GameManagerSession::IsBothPopUp,
     [](engine::World& world) { popUpReward(world, 50, 0.5f, "BaseNumAndIncome_PopUp_Increase"); }},
    {&GameManagerSession::isgetcash, [](engine::World& world) { manager(world).AddCashPopUp(); }},
};

const Grant* grantOf(bool GameManagerSession::*flag) {
  for (const Grant& g : kGrants)
    if (g.flag == flag) return &g;
  return nullptr;
}

}  // namespace

void serveRewardFlags(engine::World& world, const std::function<void(const char* flag)>& granted) {
  try {
    for (const game::RewardFlag& f : game::kRewardFlags) {
      // A reference into the session, so the assignment below clears the real flag and not a copy.
      bool& pending = GameManager::session(world).*f.field;
      if (!pending) continue;
      // Cleared before the grant runs: a grant that throws is not tried again on the next call,
      // and one that leads back into this function does not find its own flag still set.
      pending = false;
      if (const Grant* g = grantOf(f.field)) g->grant(world);
      // Reached only when the grant returned normally, so a reward that threw is not reported.
      if (granted) granted(f.name);
    }
  } catch (const std::exception& e) {
    // The try encloses the whole loop, so after an exception the flags further down stay set and
    // wait for the next call.
    world.log().info(std::string("Null Reference Exception: ") + e.what());
  }
}

std::vector<std::string> rewardGrantProblems() {
  std::vector<std::string> problems;
  for (const game::RewardFlag& f : game::kRewardFlags) {
    int grants = 0;
    // Each comparison adds 0 or 1, giving the number of rows for this flag.
    for (const Grant& g : kGrants) grants += g.flag == f.field;
    if (grants != 1)
      problems.push_back(std::string("reward flag ") + f.name + " has " + std::to_string(grants) + " grants");
  }
  // The loop above cannot see a row whose flag is not in kRewardFlags. If every flag has one row,
  // a larger table gives it away: 3 rows for 2 flags means one row is never reached.
  if (std::size(kGrants) != std::size(game::kRewardFlags)) problems.push_back("a grant is for no reward flag");
  return problems;
}

}  // namespace ads
