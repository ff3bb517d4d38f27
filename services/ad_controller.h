#pragma once
// The ad façade: the one place game code asks for interstitials, rewarded videos and banners.
// This body only forwards the requests to the ad stand-in and, when a rewarded video was
// watched, serves the pending-reward flags; the full controller keeps these requests as they are.
#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace services {
class InappReviewManager;

class AdController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AdController";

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

  // The registered controller, or empty while none exists.
  static inline engine::Ref<AdController> instance;
  // Same, but an empty one is logged as an error.
  static AdController* Instance(engine::World& world);

  bool dontDestroyOnLoad = true;
  engine::Ref<InappReviewManager> iapInstance;

  void awake() override;
  void start() override;

  void ShowAd(AdType type);
  bool IsRewardedAdAvailable();
  void ShowBannerAd(BannerAdTypes type, bool IsFirstCall);
  void HideBannerAd(BannerAdTypes type);
  // Runs when a rewarded video was watched to the end: serves the pending-reward flags.
  void RewardGiven();

  static void reflect(engine::TypeBuilder<AdController>& b);

 private:
  void record(const std::string& request, const std::string& kind);
  void ShowInterstitial();
  void ShowRewardedAd();
};

const char* adTypeName(AdController::AdType type);
const char* bannerTypeName(AdController::BannerAdTypes type);

}  // namespace services

// Scene data and scenario args name the kinds ("REWARDED") or give their numbers.
namespace engine {
template <>
struct Codec<services::AdController::AdType> : CodecBase<services::AdController::AdType> {
  static nlohmann::json save(services::AdController::AdType t);
  static void load(services::AdController::AdType& t, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct Codec<services::AdController::BannerAdTypes> : CodecBase<services::AdController::BannerAdTypes> {
  static nlohmann::json save(services::AdController::BannerAdTypes t);
  static void load(services::AdController::BannerAdTypes& t, const nlohmann::json& j, LoadContext& ctx);
};
}  // namespace engine
