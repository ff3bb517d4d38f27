// Creation, start-up and the requests game code makes.
#include "ads/ad_controller.h"

#include <algorithm>

#include "ads/ad_constants.h"
#include "ads/ads_ids.h"
#include "ads/audio_mob_manager.h"
#include "ads/inapp_review_manager.h"
#include "ads/reward_dispatch.h"
#include "analytics/pelmo_analysis_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/manager/game_manager.h"
#include "player/trigger_controller.h"
#include "services/purchase_requests.h"
#include "services/service_of.h"

namespace ads {

using services::AdFormat;
using services::AdPlatform;
using services::serviceOf;

// The result is still null after the error is reported, so callers have to test the pointer. Code
// that can do without a controller reads the instance slot directly and logs nothing.
AdController* AdController::Instance(engine::World& world) {
  services::requireAdRequests(world);  // reports a missing controller
  return instance(world).get();
}

// Holding the count to 0..6 bounds the shift and stops the wait growing at 64 seconds. The failure
// handlers raise their count before they ask, so the first failure in a row waits 2 seconds, the
// second 4, the third 8, and the sixth and later ones 64.
double AdController::retryDelay(int attempts) { return static_cast<double>(1 << std::clamp(attempts, 0, 6)); }

AdPlatform& AdController::sdk() { return serviceOf<AdPlatform>(world()); }
void AdController::info(const std::string& line) { world().log().info(line); }

void AdController::record(const std::string& request, const std::string& kind) {
  sdk().requests.push_back({request, kind, world().time().time});
}

void AdController::awake() {
  // A duplicate made by a later load of the scene goes, but still counts its session.
  if (!engine::claimInstance(instance(world()), this))
    world().destroy(&gameObject());
  else if (dontDestroyOnLoad)
    world().dontDestroyOnLoad(gameObject());
  // Game code reaches the registered controller through the world's ad requests.
  world().services().obtain<services::AdRequestsSource>().current = [&w = world()]() -> services::AdRequests* {
    // Looks the controller up on each call instead of capturing this. A duplicate that runs this
    // code therefore still hands out the registered controller, and callers get null when none is
    // registered.
    return instance(w).get();
  };
  sdk().userConsent = true;
  sdk().doNotSell = false;
  AdConstants::CountGameSession(world().store());
}

void AdController::start() {
  if (!startOnFirstRun) return;
  // The SDK starts once the analytics service has finished its start-up, so impressions and
  // revenue from the first loads are not dropped; without the analytics component at once.
  if (auto& analytics = analytics::PelmoAnalysisManager::Instance(world())) {
    // Analytics may finish after this controller is destroyed, so the callback holds a Ref and
    // tests it instead of keeping a raw this.
    engine::Ref<AdController> self(this);
    analytics->whenInitialized([self] {
      if (self) self->StartAdController();
    });
  } else {
    StartAdController();
  }
}

void AdController::StartAdController() {
  if (starting_) return;  // the scene may bind it to more than one event
  // Nothing sets this back to false, so a controller starts the SDK at most once, however many
  // events or callbacks reach this method.
  starting_ = true;
  // A review component already placed on the object is reused, and one is added otherwise. Until
  // this has run, iapInstance may be empty, which is why the rate menu methods test it.
  iapInstance = gameObject().getComponent<InappReviewManager>();
  if (!iapInstance) iapInstance = gameObject().addComponent<InappReviewManager>();
  // The device profile narrows the formats before any of them is set up.
  for (auto& c : gameObject().components())
    if (c->hasOperation("ApplyDeviceSettings")) c->callOperation("ApplyDeviceSettings");
  // The order matters: the ids are loaded first, the SDK key is read from them next, and the
  // platform has its key before it is initialized.
  AdsIds::load(world());
  sdk().sdkKey = AdsIds::SDKKey(world());
  engine::Ref<AdController> self(this);
  sdk().initialize(world(), [self] {
    if (self) self->onSdkInitialized();
  });
}

// The flag has to go up first, because the banner, interstitial and rewarded set-up each test it
// and would otherwise return before subscribing their callbacks. The MREC set-up tests only its
// unit id. The event is raised last, so its subscribers find the set-up already done.
void AdController::onSdkInitialized() {
  isSdkInitialized = true;
  info("MAX SDK Initialized");
  InitializeBannerAds();
  InitializeMRecAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  events(world()).maxSdkInitializationAddition.raise();
}

// The callback slots belong to the platform, not to one controller, so a duplicate that cleared
// them here would cut the surviving controller off from its own ads.
void AdController::onDestroy() {
  if (instance(world()).get() != this) return;  // a duplicate never subscribed
  unregisterBannerEvents();
  unregisterInterstitialEvents();
  unregisterRewardedEvents();
}

// The request is recorded before the ad-removal switch is read, so a blocked interstitial still
// leaves an entry. Rewarded types skip the switch, because the player asks for those videos.
// STATIC and REWARDED_INTERSTITIAL have no path of their own and use the interstitial and rewarded
// ones.
void AdController::ShowAd(AdType type) {
  record("ShowAd", adTypeName(type));
  switch (type) {
    case AdType::STATIC:
    case AdType::INTERSTITIAL:
      if (AdConstants::shouldDisplayAds(world().store())) ShowInterstitial();
      break;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL:
      ShowRewardedAd();
      break;
    default:
      break;
  }
}

// The load methods do their own checks: LoadInterstitial refuses after ad removal, and both refuse
// while a load of their format is in progress. Calling this repeatedly is therefore harmless.
void AdController::LoadAd(AdType type) {
  switch (type) {
    case AdType::STATIC:
    case AdType::INTERSTITIAL:
      LoadInterstitial();
      break;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL:
      LoadRewardedAd();
      break;
    default:
      break;
  }
}

bool AdController::IsRewardedAdAvailable() {
  const std::string id = AdsIds::RewardedAdUnitId(world());
  // The id is tested first, so the platform is not asked about an empty unit id.
  return !id.empty() && sdk().isReady(AdFormat::Rewarded, id) && isSdkInitialized;
}

// The entry point for game code, which records the request. The banner's loaded handler calls the
// private showBannerAd instead, so a banner shown automatically does not appear among the
// requests.
void AdController::ShowBannerAd(BannerAdTypes type, bool IsFirstCall) {
  (void)IsFirstCall;
  record("ShowBannerAd", bannerTypeName(type));
  showBannerAd(type);
}

void AdController::showBannerAd(BannerAdTypes type) {
  if (!AdConstants::shouldDisplayAds(world().store())) return;
  // BANNER and ADAPTIVE drive the same banner. Whether it is adaptive was settled by
  // isAdaptiveBanner when it was created, not by the type passed here.
  if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE)
    ShowBanner();
  else if (type == BannerAdTypes::NATIVE)
    ShowMRec();
}

// Unlike showing, hiding does not look at the ad-removal switch, so a banner can still be taken
// down once ads are off.
void AdController::HideBannerAd(BannerAdTypes type) {
  record("HideBannerAd", bannerTypeName(type));
  if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE)
    HideBanner();
  else if (type == BannerAdTypes::NATIVE)
    HideMRec();
}

void AdController::DisableAds() { AdConstants::disableAds(world()); }

bool AdController::IsAudioAdActive() { return AudioMobManager::session(world()).IsAudioAdActive; }

void AdController::ShowRateMenu() {
  if (iapInstance) iapInstance->showRateMenu();
}

// The purchase reports back through the callback, and only that switches the ads off. The
// analytics event and the sound belong to the click, so they happen whatever becomes of the
// purchase.
void AdController::RemoveAds(std::string productId) {
  removeAdsStr = productId;
  engine::Ref<AdController> self(this);
  serviceOf<services::PurchasePlatform>(world()).BuyProductID(productId, world().time().time, [self] {
    if (self) self->SuccesfullyPurchased();
  });
  game::GameManager::FireBaseEvents(world(), "OnClickRemoveAd");
  if (auto& rules = track::TriggerController::Instance(world()); rules && rules->audio)
    rules->audio->playOneShot(rules->NumAddsound);
}

void AdController::SuccesfullyPurchased() { AdConstants::disableAds(world()); }

// Obeys the saved rate switch, which userHasRatedApp turns off, whereas ShowRateMenu opens the
// menu without reading it. The MREC is hidden before the menu opens.
void AdController::PromptRateMenu(bool ratePopUp) {
  (void)ratePopUp;
  if (!AdConstants::shouldDisplayRateMenu(world().store())) return;
  HideMRec();
  if (iapInstance) iapInstance->showRateMenu();
}

// Mutes nothing by itself: it logs the state and passes it to the event's subscribers.
// previousSoundState is left as it was.
void AdController::UpdateGameSound(bool status) {
  info(std::string("-------- Game Sound => ") + (status ? "ON" : "OFF") + " --------");
  events(world()).updateGameSoundMethod.raise(status);
}

void AdController::UpdateGame_Sounds_Banners(bool status) {
  ToggleBannerVisibility(status);
  if (status) {
    UpdateGameSound(previousSoundState);
  } else {
    previousSoundState = false;
    UpdateGameSound(false);
  }
}

// Impressions and revenue go to the analytics component when there is one.
void AdController::reportImpression(AdType kind) {
  auto& analytics = analytics::PelmoAnalysisManager::Instance(world());
  if (!analytics) return;
  // Written only after the analytics test, so the platform's call list gains an impression entry
  // just when analytics is told of one.
  sdk().sdkCalls.push_back({"impression", adTypeName(kind), world().time().time});
  analytics->AdAnalysis(kind);
}

void AdController::reportImpression(BannerAdTypes kind) {
  auto& analytics = analytics::PelmoAnalysisManager::Instance(world());
  if (!analytics) return;
  sdk().sdkCalls.push_back({"impression", bannerTypeName(kind), world().time().time});
  analytics->AdAnalysis(kind);
}

// The revenue handlers pass a fixed format name: "Banner", "MRec", "Interstitial" or "Rewarded".
// Without an analytics component the revenue is dropped silently.
void AdController::TrackAdRevenue(const std::string& adFormat, const services::AdRevenue& revenue) {
  if (auto& analytics = analytics::PelmoAnalysisManager::Instance(world()))
    analytics->PaidAdAnalytics(adFormat, revenue);
}

// Some of these names are also used as strings elsewhere. The failure handlers schedule
// LoadBanner, LoadInterstitial and LoadRewardedAd by name, and the rewarded load guard does the
// same with resetRewardedAdisbeingLoaded. A renamed entry has to be renamed there too.
void AdController::reflect(engine::TypeBuilder<AdController>& b) {
  b.field("isSmartBanner", &AdController::isSmartBanner)
      .field("isAdaptiveBanner", &AdController::isAdaptiveBanner)
      .field("showBannerOnIntialization", &AdController::showBannerOnIntialization)
      .field("shouldHaveBannerBg", &AdController::shouldHaveBannerBg)
      .field("bannerPosition", &AdController::bannerPosition)
      .field("NativeBannerPos", &AdController::NativeBannerPos)
      .field("shouldResetIntersititialTimeOnReward", &AdController::shouldResetIntersititialTimeOnReward)
      .field("dontDestroyOnLoad", &AdController::dontDestroyOnLoad)
      .field("startOnFirstRun", &AdController::startOnFirstRun)
      .field("isSdkInitialized", &AdController::isSdkInitialized)
      .field("bannerRetryAttempt", &AdController::bannerRetryAttempt)
      .field("mRecRetryAttempt", &AdController::mRecRetryAttempt)
      .field("interstitialRetryAttempt", &AdController::interstitialRetryAttempt)
      .field("rewardedRetryAttempt", &AdController::rewardedRetryAttempt)
      .field("isBannerAdShowing", &AdController::isBannerAdShowing)
      .field("isMRECBannerAdShowing", &AdController::isMRECBannerAdShowing)
      .field("isBannerAdisbeingLoaded", &AdController::isBannerAdisbeingLoaded)
      .field("isMRECBannerAdisbeingLoaded", &AdController::isMRECBannerAdisbeingLoaded)
      .field("isInterstitialAdisbeingLoaded", &AdController::isInterstitialAdisbeingLoaded)
      .field("isRewardedAdisbeingLoaded", &AdController::isRewardedAdisbeingLoaded)
      .field("iapInstance", &AdController::iapInstance)
      .field("myCornerButton", &AdController::myCornerButton)
      .field("Banner_BG", &AdController::Banner_BG)
      .field("BannerPos", &AdController::BannerPos)
      .field("ButtonPos", &AdController::ButtonPos)
      .field("previousSoundState", &AdController::previousSoundState)
      .field("removeAdsStr", &AdController::removeAdsStr)
      .op("ShowAd", &AdController::ShowAd)
      .op("LoadAd", &AdController::LoadAd)
      .op("IsRewardedAdAvailable", &AdController::IsRewardedAdAvailable)
      .op("ShowBannerAd", &AdController::ShowBannerAd)
      .op("HideBannerAd", &AdController::HideBannerAd)
      .op("DestroyBannerAd", &AdController::DestroyBannerAd)
      .op("StartAdController", &AdController::StartAdController)
      .op("RemoveAds", &AdController::RemoveAds)
      .op("SuccesfullyPurchased", &AdController::SuccesfullyPurchased)
      .op("PromptRateMenu", &AdController::PromptRateMenu)
      .op("UpdateGameSound", &AdController::UpdateGameSound)
      .op("UpdateGame_Sounds_Banners", &AdController::UpdateGame_Sounds_Banners)
      .op("LoadBanner", &AdController::LoadBanner)
      .op("LoadInterstitial", &AdController::LoadInterstitial)
      .op("LoadRewardedAd", &AdController::LoadRewardedAd)
      .op("resetRewardedAdisbeingLoaded", &AdController::resetRewardedAdisbeingLoaded)
      .op("RewardGiven", &AdController::RewardGiven);
}

}  // namespace ads
