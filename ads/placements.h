/*
 * Declares one working placement and several components with little or no behaviour. MrecAdsCaller
 * passes its enable and disable events to the ad controller. The singleton managers take their
 * instance handling from GenericSingletonClass and add at most a field or operations without
 * visible effect, so calls to them by name still resolve.
 */
#pragma once
// Ad placements that sit in scenes: the MREC that follows a panel's visibility, and the
// placement singletons kept for host code, which do nothing in the game.
#include "ads/ad_constants.h"
#include "engine/engine.h"
#include "game/scene_loading/generic_singleton.h"

namespace ads {

// Shows the medium rectangle while its panel is visible.
class MrecAdsCaller : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MrecAdsCaller";
  void onEnable() override;
  void onDisable() override;
  static void reflect(engine::TypeBuilder<MrecAdsCaller>&) {}
};

// The four void operations are registered by name in reflect, so a binding to one of them finds
// its target although no banner results.
class AdmobCollapsibleBannerManager : public game::GenericSingletonClass<AdmobCollapsibleBannerManager> {
 public:
  static constexpr const char* kTypeName = "AdmobCollapsibleBannerManager";
  // The answer of the check is discarded, so the call ends the same way whether or not ads are
  // allowed.
  void ShowBannerAd() { (void)AdConstants::shouldDisplayAds(world().store()); }
  void RequestBannerAd() {}
  void HideAdmobBannerAd() {}
  void DestroyAdmobBannerAd() {}
  // Constantly false, so a caller that tests this first takes its path for no banner.
  bool IsAdmobBannerAvailable() const { return false; }
  static void reflect(engine::TypeBuilder<AdmobCollapsibleBannerManager>& b) {
    using A = AdmobCollapsibleBannerManager;
    b.op("ShowBannerAd", &A::ShowBannerAd)
        .op("RequestBannerAd", &A::RequestBannerAd)
        .op("HideAdmobBannerAd", &A::HideAdmobBannerAd)
        .op("DestroyAdmobBannerAd", &A::DestroyAdmobBannerAd);
  }
};

class IdleMrecManager : public game::GenericSingletonClass<IdleMrecManager> {
 public:
  static constexpr const char* kTypeName = "IdleMrecManager";
  static void reflect(engine::TypeBuilder<IdleMrecManager>&) {}
};

class LowIntersititialManager : public game::GenericSingletonClass<LowIntersititialManager> {
 public:
  static constexpr const char* kTypeName = "LowIntersititialManager";
  static void reflect(engine::TypeBuilder<LowIntersititialManager>&) {}
};

class AdmobRewardedInterstitialManager : public game::GenericSingletonClass<AdmobRewardedInterstitialManager> {
 public:
  static constexpr const char* kTypeName = "AdmobRewardedInterstitialManager";
  // Starts false and is exposed as a field; nothing in this class changes it.
  bool hasGaveReward = false;
  static void reflect(engine::TypeBuilder<AdmobRewardedInterstitialManager>& b) {
    b.field("hasGaveReward", &AdmobRewardedInterstitialManager::hasGaveReward);
  }
};

// A plain component without the singleton base of the managers above, so it has no shared instance
// to reach it by.
class FindAdsPluginFolder : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FindAdsPluginFolder";
  static void reflect(engine::TypeBuilder<FindAdsPluginFolder>&) {}
};

}  // namespace ads
