#include "ads/three_tier.h"

#include "ads/ad_constants.h"

namespace ads {

const char* threeTierAdName(ThreeTierAd ad) {
  switch (ad) {
    case ThreeTierAd::STATIC:
      return "STATIC";
    case ThreeTierAd::INTERSTITIAL:
      return "INTERSTITIAL";
    case ThreeTierAd::REWARDED:
      return "REWARDED";
    case ThreeTierAd::REWARDED_INTERSTITIAL:
      return "REWARDED_INTERSTITIAL";
    case ThreeTierAd::OPEN_AD:
      return "OPEN_AD";
  }
  return "UNKNOWN";  // a value from outside the five: named plainly rather than read out of range
}

void ThreeTierManager::showAd(ThreeTierAd ad) {
  if (AdConstants::shouldDisplayAds(world().store())) return;
  world().log().info(std::string("USER has remove ads ") + threeTierAdName(ad) + " cannnot be shown");
}

}  // namespace ads
