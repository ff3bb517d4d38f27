#pragma once
// The ad unit identifiers and the SDK key: build settings, read from content/ads_ids.json when
// the ad controller starts. A format whose identifier is empty is unavailable.
#include <string>

namespace engine {
class World;
}

namespace ads {

struct AdsIds {
  static std::string SDKKey() { return values().sdkKey; }
  static std::string InterstitialAdUnitId() { return values().interstitial; }
  static std::string RewardedAdUnitId() { return values().rewarded; }
  static std::string BannerAdUnitId() { return values().banner; }
  static std::string MRECBannerAdUnitId() { return values().mrec; }
  static std::string AppOpenAdTier1() { return values().appOpen[0]; }
  static std::string AppOpenAdTier2() { return values().appOpen[1]; }
  static std::string AppOpenAdTier3() { return values().appOpen[2]; }

  // Reads the build settings; a missing or broken file is logged and leaves every id empty.
  static void load(engine::World& world);
  static void reset() { values() = {}; }

  struct Values {
    std::string sdkKey, interstitial, rewarded, banner, mrec;
    std::string appOpen[3];
  };
  static Values& values() {
    static Values v;
    return v;
  }
};

}  // namespace ads
