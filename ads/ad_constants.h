#pragma once
// The ad policy: whether ads are shown at all (the persistent ad-removal switch),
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

  States currentState = States::OnGameOver;
  std::string packageName = "com.numberrun.game";
  bool shouldShowRateMenu = false;
  bool isfirstTime = false;
  bool isAdmobSDKInitilized = false;
  bool isLowEndDevice = false;
  bool limitAds = false;
  bool showBannerAd = true;
  bool showAdaptiveBannerAd = true;
  bool showNativeBannerAd = true;
  bool showStaticAd = true;
  bool showInterstitialAd = true;
  bool showRewardedAd = true;
  bool showRewardedInterstitialAd = true;
  bool showApplovinAppOpen = true;
  bool showAdmobAppOpen = true;
  int adDelay = 5;
  int AdDelayReward = 2;
  bool sawRewarded = false;
  bool resumeFromAds = false;
  bool IsAdWasShowing = false;
  bool isUiOverNgui = false;
  bool showAppOpenAfterAd = false;
  int firstAppOpenSession = 2;

  // The launch's values above, one record per world (kept in its service set), so a new world
  // starts from them and two worlds never share them.
  static AdConstants& of(engine::World& world);

  static bool shouldDisplayAds(const engine::SettingsStore& store);
  // Ad removal: saved at once, and the banner goes at once.
  static void disableAds(engine::World& world);
  static void EnableAds(engine::SettingsStore& store);
  static bool shouldDisplayRateMenu(const engine::SettingsStore& store);
  static void userHasRatedApp(engine::World& world);
  static bool shouldDisplayCPMenu(const engine::SettingsStore& store);
  static int getGameSession(const engine::SettingsStore& store);
  static void CountGameSession(engine::SettingsStore& store);
  static bool CanShowFirstAppOpen(engine::World& world);
  static bool isInternetReachable(engine::World& world);
  static bool GetInternetStatus(engine::World& world) { return isInternetReachable(world); }
  static std::string Colorize(const std::string& text, const std::string& color, bool bold);
  // The automatic collector back on, and one collection now.
  static void EnableGC(engine::World& world);
};

}  // namespace ads
