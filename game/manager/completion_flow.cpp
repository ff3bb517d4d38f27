/*
 * Runs the steps that follow a completed level. ShowCompletePannel either opens the skin panel and
 * stops there, leaving OnCompleteSkinFiller to resume after a delay, or goes on at once. Both
 * paths meet in continueCompletion, which handles the upgrade pop-up, complete panel, rating
 * prompt, attribution event and interstitial. The free functions decide from the level numbers
 * alone.
 */
#include "game/manager/completion_flow.h"

#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "services/ad_requests.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace game {

// From levelNo 2 on, a given currentLevel calls for either this panel or the interstitial, never
// both: 7 gives the panel, 8 the ad. With levelNo 1 and an odd currentLevel neither applies.
bool completionShowsSkinPanel(int levelNo, int currentLevel) { return levelNo >= 2 && currentLevel % 2 != 0; }

bool completionShowsInterstitial(int currentLevel) { return currentLevel % 2 == 0; }

// The paths fire at different numbers: 4 and 9 after the skin panel, 5 and 10 without it. The name
// carries levelNo plus one, so 4 yields "level_5_completed".
std::optional<std::string> completionAttributionEvent(int levelNo, bool afterSkinPanel) {
  bool fires = afterSkinPanel ? (levelNo == 9 || levelNo == 4) : (levelNo == 10 || levelNo == 5);
  if (!fires) return std::nullopt;
  return "level_" + std::to_string(levelNo + 1) + "_completed";
}

void GameManager::ShowCompletePannel() {
  int current = keys::read(world().store(), keys::CurrentLevel);
  if (completionShowsSkinPanel(LevelNo, current)) {
    if (SkinFillenUnlockPannel)
      SkinFillenUnlockPannel->setActive(true);
    else
      world().log().error("GameManager: no skin unlock panel in the scene");
    return;
  }
  continueCompletion(CompletionPath::CompletePanel);
}

void GameManager::OnCompleteSkinFiller(float delaySeconds) { startRoutine(completeAfterSkinPanel(delaySeconds)); }

engine::Routine GameManager::completeAfterSkinPanel(float delaySeconds) {
  co_await engine::wait(delaySeconds);
  if (SkinFillenUnlockPannel) SkinFillenUnlockPannel->setActive(false);
  continueCompletion(CompletionPath::AfterSkinPanel);
}

void GameManager::showCompletePanel() {
  if (CompletePannel) CompletePannel->setActive(true);
}

void GameManager::continueCompletion(CompletionPath path) {
  auto& store = world().store();
  (void)keys::read(store, keys::PannelValuesOrder);  // read and, as always, not used

  // Completions on both paths count. With PannelCounter at 3, the third one opens the pop-up and
  // restarts the count at 0.
  if (GameManagerSession& s = session(world()); ++s.LevelCounter == s.PannelCounter) {
    s.LevelCounter = 0;
    if (UpgradeBaseNumberPopUp) UpgradeBaseNumberPopUp->setActive(true);
  }
  // The panel opens after a short delay, so the steps below run before it shows.
  invoke("showCompletePanel", 0.1);

  if (LevelNo == 1 && keys::read(store, keys::RatingReview) == 0) {
    if (world().reachability().internetReachable()) {
      world().log().info("Internet is available.");
      if (services::AdRequests* ads = services::adRequests(world())) ads->ShowRateMenu();
      // Written only when online: an offline completion leaves the key at 0, and the prompt is
      // tried again the next time level number 1 is completed.
      keys::write(store, keys::RatingReview, 1);
    } else {
      world().log().info("Internet is not available.");
    }
  }

  if (auto event = completionAttributionEvent(LevelNo, path == CompletionPath::AfterSkinPanel)) {
    world().log().info("LevelString" + *event);
    services::serviceOf<services::AttributionPlatform>(world()).trackEvent(world(), *event);
  }

  if (completionShowsInterstitial(keys::read(store, keys::CurrentLevel))) {
    if (auto* ads = services::requireAdRequests(world())) ads->ShowAd(services::AdType::INTERSTITIAL);
    world().log().info("AddShowHere");
  }
}

}  // namespace game
