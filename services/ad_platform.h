#pragma once
// The ad-mediation stand-in as the ad controller sees it: what the user does with a
// rewarded video, and a record of every request and banner change for scenarios and tests.
#include <string>
#include <vector>

namespace services {

enum class RewardedChoice {
  Watch,  // watched to the end: the reward is granted
  Close,  // closed early: nothing is granted
  None,   // no video available: nothing is shown
};

struct AdRequestRecord {
  std::string request;  // "ShowAd", "ShowBannerAd" or "HideBannerAd"
  std::string kind;     // "INTERSTITIAL", "ADAPTIVE", ...
  double time;
};

struct BannerChange {
  std::string placement;  // "banner" (bottom banner) or "mrec"
  bool shown;
  double time;
};

struct AdPlatform {
  RewardedChoice rewarded = RewardedChoice::Watch;
  std::vector<AdRequestRecord> requests;
  std::vector<BannerChange> bannerChanges;
  bool bannerShown = false;
  bool mrecShown = false;
  int interstitialsShown = 0;
  int rewardedShown = 0;

  // Records a change only when the placement actually switches.
  void setBanner(const std::string& placement, bool shown, double time) {
    bool& state = placement == "mrec" ? mrecShown : bannerShown;
    if (state == shown) return;
    state = shown;
    bannerChanges.push_back({placement, shown, time});
  }
};

}  // namespace services
