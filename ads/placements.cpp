/*
 * Ties the NATIVE banner to the component's enabled state, and does nothing when no ad controller
 * is there.
 */
#include "ads/placements.h"

#include "ads/ad_controller.h"

namespace ads {

void MrecAdsCaller::onEnable() {
  if (AdController* c = AdController::Instance(world())) c->ShowBannerAd(services::BannerAdTypes::NATIVE, false);
}

void MrecAdsCaller::onDisable() {
  if (AdController* c = AdController::Instance(world())) c->HideBannerAd(services::BannerAdTypes::NATIVE);
}

}  // namespace ads
