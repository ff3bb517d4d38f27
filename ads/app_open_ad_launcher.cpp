/*
 * Connects the app-open manager to two moments: SDK readiness starts a load, and a return to the
 * foreground may show an ad.
 */
#include "ads/app_open_ad_launcher.h"

#include "ads/ad_constants.h"
#include "ads/admob_init.h"
#include "ads/app_open_ad_manager.h"

namespace ads {

void AppOpenAdLauncher::start() {
  AppOpenAdManager::Instance(world()).showFirstOpen = showShowOpenAdOnOpen;
  engine::Ref<AppOpenAdLauncher> self(this);
  AdmobInitlizationManager::session(world()).admobSdkInitializationAddition.push_back([self] {
    if (self) self->LoadAd();
  });
}

void AppOpenAdLauncher::LoadAd() { AppOpenAdManager::Instance(world()).LoadAd(); }

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (paused) return;
  if (AppOpenAdManager::session(world()).ConfigResumeApp && !AdConstants::of(world()).resumeFromAds)
    AppOpenAdManager::Instance(world()).ShowAdIfAvailable();
  // Cleared after the test on each return, so a set flag holds back one return and the next may
  // show an ad.
  AdConstants::of(world()).resumeFromAds = false;
}

}  // namespace ads
