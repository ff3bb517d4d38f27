#pragma once
// The ad unit identifiers and the SDK key: build settings, read from content/ads_ids.json when
// the ad controller starts. A format whose identifier is empty is unavailable.
#include <string>

namespace engine {
class World;
}

namespace ads {

struct AdsIds {
  static std::string SDKKey(engine::World& world) { return values(world).sdkKey; }
  static std::string InterstitialAdUnitId(engine::World& world) { return values(world).interstitial; }
  static std::string RewardedAdUnitId(engine::World& world) { return values(world).rewarded; }
  static std::string BannerAdUnitId(engine::World& world) { return values(world).banner; }
  static std::string MRECBannerAdUnitId(engine::World& world) { return values(world).mrec; }
  // The app-open units are asked for before the ad controller starts: read at first use.
  static std::string AppOpenAdTier1(engine::World& world) { return loadedValues(world).appOpen[0]; }
  static std::string AppOpenAdTier2(engine::World& world) { return loadedValues(world).appOpen[1]; }
  static std::string AppOpenAdTier3(engine::World& world) { return loadedValues(world).appOpen[2]; }

  // Reads the build settings; a missing or broken file is logged and leaves every id empty.
  static void load(engine::World& world);

  struct Values {
    std::string sdkKey, interstitial, rewarded, banner, mrec;
    std::string appOpen[3];
    bool loaded = false;
  };
  // The launch's identifiers, kept by the world.
  static Values& values(engine::World& world);
  // Same, read from the file first when this launch has not read it yet.
  static Values& loadedValues(engine::World& world);
};

}  // namespace ads
