#pragma once
// The ad façade: the one place game code asks for interstitials, rewarded videos, the banner and
// the MREC. It drives the ad-mediation SDK (the stand-in in services/ad_platform.h), keeps each
// format's load and show state, retries failed loads with a growing delay, hides the banner and
// announces a sound state while a full-screen ad is up, and serves the pending-reward flags when
// a rewarded video was watched to the end.
#include <chrono>
#include <string>
#include <vector>

#include "ads/ad_event_list.h"
#include "engine/engine.h"
#include "services/ad_platform.h"
#include "services/ad_requests.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace ads {
class InappReviewManager;

class AdController : public engine::Component, public services::AdRequests {
 public:
  static constexpr const char* kTypeName = "AdController";

  using AdType = services::AdType;
  using BannerAdTypes = services::BannerAdTypes;
  using Clock = std::chrono::system_clock;

  // The registered controller, or empty while none exists.
  static constexpr engine::InstanceSlot<AdController> instance{};
  // Same, but an empty one is logged as an error.
  static AdController* Instance(engine::World& world);

  // ---- scene fields
  bool isSmartBanner = false;
  bool isAdaptiveBanner = true;
  bool showBannerOnIntialization = true;
  bool shouldHaveBannerBg = false;
  std::string bannerPosition = "BottomCenter";
  std::string NativeBannerPos = "BottomCenter";
  bool shouldResetIntersititialTimeOnReward = false;
  bool dontDestroyOnLoad = true;
  // Starts the SDK at the first run; a scene that binds StartAdController to an event sets it false.
  bool startOnFirstRun = true;
  // ---- state
  bool isSdkInitialized = false;
  int bannerRetryAttempt = 0, mRecRetryAttempt = 0, interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;
  int staticAdCount = 0;
  Clock::time_point currentTime_banner, currentTime_Interstitial, currentTime_Rewarded, currentTime_AppOpenAd;
  bool isBannerAdShowing = false, isMRECBannerAdShowing = false;
  bool isBannerAdisbeingLoaded = false, isMRECBannerAdisbeingLoaded = false, isInterstitialAdisbeingLoaded = false,
       isRewardedAdisbeingLoaded = false, isAppOpenAdisbeingLoaded = false;
  bool IsFirstInterstitial = false, IsFirstRewarded = false;
  engine::Ref<InappReviewManager> iapInstance;
  std::vector<std::string> adaptersUsed;
  engine::Ref<engine::Button> myCornerButton;
  engine::Ref<engine::Button> Banner_BG;
  engine::Ref<engine::RectTransform> BannerPos, ButtonPos;
  bool previousSoundState = false;
  std::string removeAdsStr;

  // ---- events for host code and tests; none is subscribed by the game. The launch's lists,
  // kept by the world, so a new world starts with no subscriber.
  struct Events {
    AdEventList<> gaveRewardMethod, cancelRewardedAdMethod, noRewardedVideoMethod, maxSdkInitializationAddition,
        bannerLoadingFailedMethod, bannerLoadingSuccessfulMethod, nativeBannerLoadingFailedMethod,
        nativeBannerShowMethod, reviewDialogMethod, rewardedAdLoadMethod, rewardedAdLoadFailedMethod,
        rewardedAdShowingMethod, rewardedAdShowingFailedMethod;
    AdEventList<bool> updateGameSoundMethod;
  };
  static Events& events(engine::World& world) { return world.services().obtain<Events>(); }

  // Seconds before the next load after `attempts` failures in a row: 2^min(6, attempts).
  static double retryDelay(int attempts);

  void awake() override;
  void start() override;
  void onDestroy() override;

  // ---- requests
  void ShowAd(AdType type) override;
  void LoadAd(AdType type);
  bool IsRewardedAdAvailable() override;
  void ShowBannerAd(BannerAdTypes type, bool IsFirstCall) override;
  void HideBannerAd(BannerAdTypes type) override;
  void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
  void DisableAds() override;
  bool IsAudioAdActive() override;
  void ShowRateMenu() override;
  void StartAdController();
  void RemoveAds(std::string productId);
  void SuccesfullyPurchased();
  void PromptRateMenu(bool ratePopUp);
  void UpdateGameSound(bool status);
  void UpdateGame_Sounds_Banners(bool status);
  void ResetInterstitialTime() { currentTime_Interstitial = Clock::now(); }
  void ResetRewardedTime() { currentTime_Rewarded = Clock::now(); }
  void ResetBannerTime() { currentTime_banner = Clock::now(); }
  void ResetAppOpenTime() { currentTime_AppOpenAd = Clock::now(); }

  // ---- banner and MREC
  bool IsBannerAdReadyToLoad();
  bool IsBannerAdAvailable() { return IsBannerAdReadyToLoad() && !isBannerAdisbeingLoaded; }
  void InitializeBannerAds();
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void ToggleBannerVisibility(bool show);
  void GetScreenSize();
  bool IsMRecBannerAdReadToLoad();
  bool IsMRecBannerAdAvailable() { return IsMRecBannerAdReadToLoad() && !isMRECBannerAdisbeingLoaded; }
  void InitializeMRecAds();
  void LoadMRec();
  void ShowMRec();
  void HideMRec();
  void ToggleMRecVisibility(bool show);

  // ---- interstitial
  bool IsInterstitialReadyToLoad();
  bool IsInterstitialAdAvailable();
  void InitializeInterstitialAds();
  void LoadInterstitial();
  void ShowInterstitial();

  // ---- rewarded
  bool IsRewardedAdReadyToLoad();
  void InitializeRewardedAds();
  void LoadRewardedAd();
  void ShowRewardedAd();
  void resetRewardedAdisbeingLoaded() { isRewardedAdisbeingLoaded = false; }
  void DecideForReward();
  void GaveReward();
  void CancelReward();
  void NoAdAvailable();
  // Runs when a rewarded video was watched to the end: serves the pending-reward flags.
  void RewardGiven();
  void TrackAdRevenue(const std::string& adFormat, const services::AdRevenue& revenue);

  static void reflect(engine::TypeBuilder<AdController>& b);

 private:
  services::AdPlatform& sdk();
  void record(const std::string& request, const std::string& kind);
  void info(const std::string& line);
  void showBannerAd(BannerAdTypes type);
  void reportImpression(AdType kind);
  void reportImpression(BannerAdTypes kind);
  void onSdkInitialized();
  void subscribeBanner();
  void subscribeMRec();
  void subscribeInterstitial();
  void subscribeRewarded();
  void unregisterBannerEvents();
  void unregisterMRecEvents();
  void unregisterInterstitialEvents();
  void unregisterRewardedEvents();
  void setCornerAndBackdrop(bool active);

  bool starting_ = false;
};

}  // namespace ads
