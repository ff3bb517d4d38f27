/*
 * Returns static state to its launch values, so that a later launch in the same process does not
 * start with the handles, listeners or switches of the one before.
 */
#include "ads/app_open_launch_state.h"

#include "ads/admob_init.h"
#include "ads/app_open_ad_launcher.h"
#include "ads/app_open_ad_manager.h"
#include "ads/ad_constants.h"
#include "ads/audio_mob_manager.h"
#include "ads/placements.h"
#include "ads/purchaser.h"
#include "ads/three_tier.h"

namespace ads {

void resetAppOpenAndPurchaseState() {
  Purchaser::Instance.reset();
  Purchaser::m_StoreController.reset();
  Purchaser::m_StoreExtensionProvider.reset();
  Purchaser::OnProcessSuccessful = nullptr;
  AudioMobManager::instance.reset();
  ThreeTierManager::Instance.reset();
  // Each launcher's start adds a listener; without clearing, they would pile up across launches.
  AdmobInitlizationManager::admobSdkInitializationAddition.clear();
  AdmobInitlizationManager::instance.reset();
  AppOpenAdLauncher::instance.reset();
  AdmobCollapsibleBannerManager::instance.reset();
  IdleMrecManager::instance.reset();
  LowIntersititialManager::instance.reset();
  AdmobRewardedInterstitialManager::instance.reset();
  // These four values repeat the initialisers in AppOpenAdManager, so a changed default has to be
  // changed in both places.
  AppOpenAdManager::ConfigOpenApp = true;
  AppOpenAdManager::ConfigResumeApp = true;
  AppOpenAdManager::hasDisplayedFirstAd = false;
  AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace ads
