#pragma once
// App-open ads: one ad kept ready for four hours, loaded from three ad units in turn (the first
// that fills wins), shown at start and on returns to the game once the player has finished three
// levels and while ads are not bought off.
#include <memory>
#include <string>

#include "engine/world.h"
#include "services/mobile_ads_platform.h"

namespace ads {

class AppOpenAdManager {
 public:
  static constexpr double kAdLifetimeSeconds = 4 * 3600.0;
  static constexpr int kTiers = 3;
  static constexpr int kFirstLevel = 3;  // "CurrentLevel" from which an ad may show

  // The one instance, made on first use; it lives as long as its world, so no later world can
  // reach a manager whose world has gone.
  static AppOpenAdManager& Instance(engine::World& world);

  // The launch's app-open switches, kept by the world.
  struct Session {
    bool ConfigOpenApp = true;
    bool ConfigResumeApp = true;
    bool hasDisplayedFirstAd = false;
    bool ResumeFromAds = false;
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  std::shared_ptr<services::AppOpenAd> ad;
  double loadTime = 0;  // seconds since 1970, UTC
  bool isShowingAd = false;
  bool showFirstOpen = false;
  int tierIndex = 1;

  explicit AppOpenAdManager(engine::World& world) : world_(world) {}

  bool IsAdAvailable() const;
  void LoadAd() { LoadAOA(); }
  void LoadAOA();
  void ShowAdIfAvailable();

  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& error);
  void HandleAdDidPresentFullScreenContent() { isShowingAd = true; }
  void HandleAdDidRecordImpression() {}
  void HandlePaidEvent(const std::string& currency, long long value);

  // The ad unit of a tier (1 to 3); a build setting.
  static std::string tierUnitId(engine::World& world, int tier);

 private:
  services::MobileAdsPlatform& sdk();
  // Wraps a callback so it does nothing once this manager is gone.
  template <class F>
  auto whileAlive(F f);
  engine::World& world_;
  std::shared_ptr<AppOpenAdManager*> self_ = std::make_shared<AppOpenAdManager*>(this);
};

}  // namespace ads
