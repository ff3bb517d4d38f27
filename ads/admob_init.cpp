#include "ads/admob_init.h"

#include "ads/ad_constants.h"
#include "services/mobile_ads_platform.h"
#include "services/service_of.h"

namespace ads {

engine::Routine AdmobInitlizationManager::initialise() {
  // A paused game would never finish a scaled wait.
  const bool paused = world().time().timeScale == 0;
  co_await (paused ? engine::waitRealtime(2) : engine::wait(1));
  InitializeGoogleMobileAds();
}

void AdmobInitlizationManager::InitializeGoogleMobileAds() {
  auto& sdk = services::serviceOf<services::MobileAdsPlatform>(world());
  sdk.pauseOnBackground = false;
  sdk.mainThreadEvents = true;
  sdk.initialise(world(), [world = &world()](const std::vector<services::AdapterState>*) {
    AdConstants::of(*world).isAdmobSDKInitilized = true;
    // A copy: a subscriber may subscribe or leave while being told.
    auto listeners = session(*world).admobSdkInitializationAddition;
    for (auto& f : listeners)
      if (f) f();
  });
}

}  // namespace ads
