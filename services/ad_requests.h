#pragma once
// The ad requests game code makes, whatever answers them: the ad kinds and the four operations.
#include <cstdint>
#include <functional>

#include "engine/codec.h"

namespace engine {
class World;
}

namespace services {

enum class AdType : std::int32_t {
  STATIC = 0,
  INTERSTITIAL = 1,
  REWARDED = 2,
  REWARDED_INTERSTITIAL = 3,
  NO_AD = 4,
  OPEN_AD = 5,
  OPEN_AD_MAX = 6,
  INTERSTITIAL_LIMITED = 7,
};
enum class BannerAdTypes : std::int32_t { BANNER = 0, ADAPTIVE = 1, NATIVE = 2, IDLE_NATIVE = 3, C_BANNER = 4 };

const char* adTypeName(AdType type);
const char* bannerTypeName(BannerAdTypes type);

class AdRequests {
 public:
  virtual ~AdRequests() = default;
  // Returns at once; the outcome arrives later or never.
  virtual void ShowAd(AdType type) = 0;
  virtual bool IsRewardedAdAvailable() = 0;
  virtual void ShowBannerAd(BannerAdTypes type, bool IsFirstCall) = 0;
  virtual void HideBannerAd(BannerAdTypes type) = 0;

  // The game's own requests besides the four: the folders below ads/ reach the ad side only here.
  // A bought removal: ads stay off from now on and the banner goes.
  virtual void DisableAds() = 0;
  // Whether an audio ad is playing, so the game keeps its own sound off meanwhile.
  virtual bool IsAudioAdActive() = 0;
  // Opens the store's rating prompt where the review flow is set up.
  virtual void ShowRateMenu() = 0;
};

// Who answers a world's ad requests: set by the ads layer when its controller registers.
struct AdRequestsSource {
  std::function<AdRequests*()> current;
};

// The world's answerer, or null while none is registered.
AdRequests* adRequests(engine::World& world);
// Same, but a missing one is logged as an error.
AdRequests* requireAdRequests(engine::World& world);

}  // namespace services

// Scene data and scenario args name the kinds ("REWARDED") or give their numbers.
namespace engine {
template <>
struct Codec<services::AdType> : CodecBase<services::AdType> {
  static nlohmann::json save(services::AdType t);
  static void load(services::AdType& t, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct Codec<services::BannerAdTypes> : CodecBase<services::BannerAdTypes> {
  static nlohmann::json save(services::BannerAdTypes t);
  static void load(services::BannerAdTypes& t, const nlohmann::json& j, LoadContext& ctx);
};
}  // namespace engine
