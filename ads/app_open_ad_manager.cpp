/*
 * Keeps one app-open ad in hand and decides when it may be shown. LoadAOA asks for one tier at a
 * time, and its answer stores the ad or moves on to the next tier. ShowAdIfAvailable checks level,
 * ad removal and age, then attaches the handlers and shows the ad. The dismissal and failure
 * handlers drop the used ad and load again, which closes the loop. SDK answers reach the manager
 * through whileAlive, since they can arrive after it has gone.
 */
#include "ads/app_open_ad_manager.h"

#include "ads/ad_constants.h"
#include "ads/ads_ids.h"
#include "ads/app_open_ad_launcher.h"
#include "analytics/pelmo_analysis_manager.h"
#include "game/keys/persistent_keys.h"
#include "services/service_of.h"

namespace ads {

namespace {

const char* yesNo(bool b) { return b ? "True" : "False"; }

}  // namespace

// The closure holds only a weak pointer to self_, which dies with the manager; lock then fails and
// the answer is dropped. Holding self_ strongly would keep the pointer cell alive but not the
// manager it points to.
template <class F>
auto AppOpenAdManager::whileAlive(F f) {
  std::weak_ptr<AppOpenAdManager*> alive = self_;
  return [alive, f](auto&&... args) {
    if (auto me = alive.lock()) f(**me, args...);
  };
}

AppOpenAdManager& AppOpenAdManager::Instance(engine::World& world) {
  if (AppOpenAdManager* found = world.services().find<AppOpenAdManager>()) return *found;
  return world.services().set(std::make_shared<AppOpenAdManager>(world));
}

std::string AppOpenAdManager::tierUnitId(engine::World& world, int tier) {
  // Tiers count from 1 and the array from 0, so tier 3 reads appOpen[2], while 0 or 4 yields an
  // empty id.
  if (tier < 1 || tier > kTiers) return {};
  return AdsIds::loadedValues(world).appOpen[tier - 1];
}

services::MobileAdsPlatform& AppOpenAdManager::sdk() {
  return services::serviceOf<services::MobileAdsPlatform>(world_);
}

bool AppOpenAdManager::IsAdAvailable() const {
  auto* platform = world_.services().find<services::MobileAdsPlatform>();
  double now = platform ? platform->utcNow(world_) : 0;
  // The limit is exclusive: with a lifetime of 14400 seconds, an ad aged 14399 still counts and
  // one aged 14400 does not.
  return ad != nullptr && now - loadTime < kAdLifetimeSeconds;
}

void AppOpenAdManager::LoadAOA() {
  // Copied for the callback, so a failure is logged with the tier and id that were requested even
  // if tierIndex has moved since.
  const int tier = tierIndex;
  const std::string id = tierUnitId(world_, tier);
  sdk().loadAppOpenAd(world_, tier, id,
                      whileAlive([tier, id](AppOpenAdManager& m, std::shared_ptr<services::AppOpenAd> loaded,
                                            const services::Error& error) {
                        if (error) {
                          m.world_.log().info("Failed to load AOA tier " + std::to_string(tier) + " - id: " + id +
                                              ". Reason: " + *error);
                          // Failures on tiers 1 and 2 bring the index to 3 and ask again; a
                          // failure there makes it 4, which resets it to 1 and ends the round. No
                          // retry follows until something calls LoadAOA again.
                          ++m.tierIndex;
                          if (m.tierIndex <= kTiers)
                            m.LoadAOA();
                          else
                            m.tierIndex = 1;
                          return;
                        }
                        m.ad = std::move(loaded);
                        m.tierIndex = 1;
                        // Must be set before the show below, because IsAdAvailable measures the
                        // ad's age from it.
                        m.loadTime = m.sdk().utcNow(m.world_);
                        AppOpenAdLauncher* launcher = AppOpenAdLauncher::instance(m.world_).get();
                        if (launcher && launcher->showShowOpenAdOnOpen && session(m.world_).ConfigOpenApp) {
                          m.ShowAdIfAvailable();
                          launcher->showShowOpenAdOnOpen = false;
                        }
                      }));
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (game::keys::read(world_.store(), game::keys::CurrentLevel) < kFirstLevel) return;
  if (!AdConstants::shouldDisplayAds(world_.store())) return;
  const bool available = IsAdAvailable();
  world_.log().info(std::string("AOA available: ") + yesNo(available) + ", showing: " + yesNo(isShowingAd));
  // An absent or expired ad costs this opportunity: a load starts and nothing is shown by this
  // call.
  if (!available) {
    LoadAOA();
    return;
  }
  if (isShowingAd) return;
  ad->closed = whileAlive([](AppOpenAdManager& m) { m.HandleAdDidDismissFullScreenContent(); });
  ad->failedToPresent =
      whileAlive([](AppOpenAdManager& m, const std::string& e) { m.HandleAdFailedToPresentFullScreenContent(e); });
  ad->opened = whileAlive([](AppOpenAdManager& m) { m.HandleAdDidPresentFullScreenContent(); });
  ad->impression = whileAlive([](AppOpenAdManager& m) { m.HandleAdDidRecordImpression(); });
  ad->paid = whileAlive(
      [](AppOpenAdManager& m, const std::string& currency, long long value) { m.HandlePaidEvent(currency, value); });
  world_.log().info("Showing app open ad.");
  if (auto* analytics = analytics::PelmoAnalysisManager::Instance(world_).get()) {
    analytics->AdAnalysis(services::AdType::OPEN_AD);
    sdk().showAppOpenAd(world_, ad, tierIndex);
  }
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
  ad = nullptr;
  isShowingAd = false;
  LoadAOA();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const std::string& error) {
  world_.log().info("Failed to present the ad (reason: " + error + ")");
  ad = nullptr;
  LoadAOA();
}

void AppOpenAdManager::HandlePaidEvent(const std::string& currency, long long value) {
  world_.log().info("Received paid event. (currency: " + currency + ", value: " + std::to_string(value));
}

}  // namespace ads
