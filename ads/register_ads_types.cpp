/*
 * Registers the ad components with the engine's type registry in one call: it adds seven types
 * itself and hands the same registry to registerAppOpenAndPurchaseTypes for the app-open and
 * purchase types.
 */
#include "ads/register_ads_types.h"

#include "ads/ad_controller.h"
#include "ads/ads_settings.h"
#include "ads/app_open_types.h"
#include "ads/audio_mob_manager.h"
#include "ads/device_settings_manager.h"
#include "ads/garbage_memory_manager.h"
#include "ads/inapp_review_manager.h"
#include "ads/no_ads_button.h"
#include "engine/type_registry.h"

namespace ads {

void registerAdsTypes(engine::TypeRegistry& types) {
  types.add<AdController>();
  types.add<DeviceSettingsManager>();
  types.add<AdsSettings>();
  types.add<InappReviewManager>();
  types.add<AudioMobManager>();
  types.add<GarbageMemoryManager>();
  types.add<NoAdsButton>();
  registerAppOpenAndPurchaseTypes(types);
}

}  // namespace ads
