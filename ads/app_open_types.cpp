/*
 * Hands this group's component types to the engine's type registry in a single call, so the caller
 * needs none of their headers. A type's own reflect function describes the fields and operations
 * it exposes.
 */
#include "ads/app_open_types.h"

#include "ads/admob_init.h"
#include "ads/app_open_ad_launcher.h"
#include "ads/consent_flow.h"
#include "ads/cross_promotion.h"
#include "ads/inapp_review_manager_dialogs.h"
#include "ads/placements.h"
#include "ads/purchaser.h"
#include "ads/purchaser_loading_menu.h"
#include "ads/three_tier.h"
#include "engine/type_registry.h"
#include "services/video_player.h"

namespace ads {

void registerAppOpenAndPurchaseTypes(engine::TypeRegistry& types) {
  types.add<Purchaser>();
  types.add<InAppLoadingMenu>();
  types.add<MrecAdsCaller>();
  types.add<AdmobCollapsibleBannerManager>();
  types.add<IdleMrecManager>();
  types.add<LowIntersititialManager>();
  types.add<AdmobRewardedInterstitialManager>();
  types.add<FindAdsPluginFolder>();
  types.add<CrossPromotionVideoController>();
  types.add<services::VideoPlayer>();
  types.add<NativeAndroidRateDialogListener>();
  types.add<IOSRateMenuSupportManager>();
  types.add<ThreeTierManager>();
  types.add<GoogleAppTracking>();
  types.add<AdmobInitlizationManager>();
  // AppOpenAdManager is absent because it is not a component: its Instance function creates it on
  // demand in the world's services.
  types.add<AppOpenAdLauncher>();
}

}  // namespace ads
