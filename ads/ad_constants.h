#pragma once
// The process-wide ad policy: whether ads are shown at all (the persistent ad-removal switch),
// which formats this device may show (narrowed once per launch by the device profile), the ad
// state the ad controller, the app-open ads and the rating prompts share, the session counter and
// a few small utilities.
#include <cstdint>
#include <string>

namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace ads {

struct AdConstants {
  enum class States : std::int32_t {
    OnGameOver = 0,
    OnPlaying = 1,
    OnBecomeActive = 2,
    OnPause = 3,
    OnMainMenu = 4,
    OnMoreGames = 5,
    OnHalfSummaryMenu = 6,
    Default = 7,
    OnRewarded = 8,
    OnRewardedInterstitial = 9,
  };
  enum class RewardedAdsShowState : std::int32_t { None = 0, Rewarded = 1, RewardedInterstitial = 2 };

  static inline States currentState = States::OnGameOver;
  static inline std::string packageName = "com.numberrun.game";
  static inline bool shouldShowRateMenu = false;
  static inline bool isfirstTime = false;
  static inline bool isAdmobSDKInitilized = false;
  static inline bool isLowEndDevice = false;
  static inline bool limitAds = false;
  static inline bool showBannerAd = true;
  static inline bool showAdaptiveBannerAd = true;
  static inline bool showNativeBannerAd = true;
  static inline bool showStaticAd = true;
  static inline bool showInterstitialAd = true;
  static inline bool showRewardedAd = true;
  static inline bool showRewardedInterstitialAd = true;
  static inline bool showApplovinAppOpen = true;
  static inline bool showAdmobAppOpen = true;
  static inline int adDelay = 5;
  static inline int AdDelayReward = 2;
  static inline bool sawRewarded = false;
  static inline bool resumeFromAds = false;
  static inline bool IsAdWasShowing = false;
  static inline bool isUiOverNgui = false;
  static inline bool showAppOpenAfterAd = false;
  static inline int firstAppOpenSession = 2;

  // Every field above back to its value at launch.
  static void resetForLaunch();

  static bool shouldDisplayAds(const engine::SettingsStore& store);
  // Ad removal: saved at once, and the banner goes at once.
  static void disableAds(engine::World& world);
  static void EnableAds(engine::SettingsStore& store);
  static bool shouldDisplayRateMenu(const engine::SettingsStore& store);
  static void userHasRatedApp(engine::World& world);
  static bool shouldDisplayCPMenu(const engine::SettingsStore& store);
  static int getGameSession(const engine::SettingsStore& store);
  static void CountGameSession(engine::SettingsStore& store);
  static bool CanShowFirstAppOpen(const engine::SettingsStore& store);
  static bool isInternetReachable(engine::World& world);
  static bool GetInternetStatus(engine::World& world) { return isInternetReachable(world); }
  static std::string Colorize(const std::string& text, const std::string& color, bool bold);
  // The automatic collector back on, and one collection now.
  static void EnableGC(engine::World& world);
};

}  // namespace ads
