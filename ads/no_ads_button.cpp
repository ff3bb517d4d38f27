/*
 * Deactivates its own object when shouldDisplayAds, read from the store, is false.
 */
#include "ads/no_ads_button.h"

#include "ads/ad_constants.h"

namespace ads {

void NoAdsButton::hideOnceAdsAreRemoved() {
  if (!AdConstants::shouldDisplayAds(world().store())) gameObject().setActive(false);
}

}  // namespace ads
