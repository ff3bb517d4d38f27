#pragma once
// The ad façade: the one place game code asks for interstitials, rewarded videos and banners.
// Requests go to the ad stand-in; when a rewarded video was watched, the pending-reward flags
// are served.
#include <string>

#include "engine/engine.h"
#include "services/ad_requests.h"

namespace ads {
class InappReviewManager;

class AdController : public engine::Component, public services::AdRequests {
 public:
  static constexpr const char* kTypeName = "AdController";

  using AdType = services::AdType;
  using BannerAdTypes = services::BannerAdTypes;

  // The registered controller, or empty while none exists.
  static inline engine::Ref<AdController> instance;
  // Same, but an empty one is logged as an error.
  static AdController* Instance(engine::World& world);

  bool dontDestroyOnLoad = true;
  engine::Ref<InappReviewManager> iapInstance;

  void awake() override;
  void start() override;

  void ShowAd(AdType type) override;
  bool IsRewardedAdAvailable() override;
  void ShowBannerAd(BannerAdTypes type, bool IsFirstCall) override;
  void HideBannerAd(BannerAdTypes type) override;
  // Runs when a rewarded video was watched to the end: serves the pending-reward flags.
  void RewardGiven();

  static void reflect(engine::TypeBuilder<AdController>& b);

 private:
  void record(const std::string& request, const std::string& kind);
  void ShowInterstitial();
  void ShowRewardedAd();
};

}  // namespace ads
