/*
 * Overwrites static members of the purchase and ad classes: store handles and the success callback
 * are dropped, the initialization additions emptied and four app-open flags set. Being static,
 * they would otherwise carry over into the next launch in the same process.
 */
#include "app/boot/app_open_launch_state.h"

#include "ads/admob_init.h"
#include "ads/app_open_ad_launcher.h"
#include "ads/app_open_ad_manager.h"
#include "ads/ad_constants.h"
#include "ads/audio_mob_manager.h"
#include "ads/placements.h"
#include "ads/purchaser.h"
#include "ads/three_tier.h"

namespace boot {

void resetAppOpenAndPurchaseState() {
  ads::Purchaser::m_StoreController.reset();
  ads::Purchaser::m_StoreExtensionProvider.reset();
  ads::Purchaser::OnProcessSuccessful = nullptr;
  ads::AdmobInitlizationManager::admobSdkInitializationAddition.clear();
  ads::AppOpenAdManager::ConfigOpenApp = true;
  ads::AppOpenAdManager::ConfigResumeApp = true;
  ads::AppOpenAdManager::hasDisplayedFirstAd = false;
  ads::AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace boot
