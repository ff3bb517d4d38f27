/*
 * Maps the ad kinds of two service enumerations to the names their impressions are reported under,
 * with the overload chosen by argument type. The results are string literals, so callers have
 * nothing to free.
 */
#include "analytics/ad_impression_names.h"

namespace analytics {

const char* adImpressionName(services::AdType type) {
  using services::AdType;
  switch (type) {
    case AdType::STATIC:
      return "ad_static";
    case AdType::INTERSTITIAL:
      return "ad_interstitial";
    case AdType::REWARDED:
      return "ad_rewarded";
    case AdType::REWARDED_INTERSTITIAL:
      return "ad_rewarded_interstitial";
    case AdType::NO_AD:
      return "ad_no_reward";
    case AdType::OPEN_AD:
      return "ad_app_open";
    case AdType::OPEN_AD_MAX:
      return "ad_app_open_max";
    case AdType::INTERSTITIAL_LIMITED:
      return "ad_limited_interstitial";
  }
  // A kind without a case gets null, which a caller must test for before building a std::string.
  return nullptr;
}

const char* adImpressionName(services::BannerAdTypes type) {
  using services::BannerAdTypes;
  switch (type) {
    case BannerAdTypes::BANNER:
      return "ad_banner";
    case BannerAdTypes::ADAPTIVE:
      return "ad_adaptive_banner";
    case BannerAdTypes::NATIVE:
      return "ad_native";
    default:
      return nullptr;
  }
}

}  // namespace analytics
