/*
 * Turns a device's facts and a settings record into changes to an ad policy. runAndroidDeviceCheck
 * walks the OS entries, testThresholds compares memory, graphics memory and battery for one entry,
 * and SetAdsControl copies in the low-end or limit profile as the policy's flags ask.
 * ApplyAllAdsSettings comes last, and only while both flags are off. The same policy runs through
 * all these steps, so a flag that was on before the check already counts.
 */
#include "ads/device_check.h"

#include <algorithm>
#include <cctype>

namespace ads {

namespace {

// Overwrites these policy values without merging, so when two profiles are copied in turn the
// later one wins outright.
void copyProfile(const AdsControl& c, AdConstants& p) {
  p.showBannerAd = c.banner;
  p.showAdaptiveBannerAd = c.adaptiveBanner;
  p.showNativeBannerAd = c.native;
  p.showStaticAd = c.staticAd;
  p.showInterstitialAd = c.interstitialAd;
  p.showRewardedAd = c.RewardedAd;
  p.showRewardedInterstitialAd = c.RewardedInterstitialAd;
  p.showApplovinAppOpen = c.ApplovinAppOpenAd;
  p.showAdmobAppOpen = c.AdmobAppOpenAd;
  p.adDelay = c.AdDelay;
}

std::string banner(const std::string& text) { return "========== " + text + " ============="; }

// The three threshold tests of one entry; true when any was reached.
bool testThresholds(const std::string& name, const DeviceHardwareSettings& h, const engine::DeviceFacts& device,
                    const DeviceSettings& settings, AdConstants& policy, const ProfileLog& log,
                    DeviceCheckResult& result) {
  // Any reached threshold sets this, even one whose reaction turns on neither flag; the caller
  // then skips the entries for any OS.
  bool reacted = false;
  auto react = [&](const char* what, const char* kind, const DeviceLowMemorySettings& reaction) {
    log(banner(name + " Has low " + what + " than threshold"));
    result.reactions.push_back(name + ": " + kind);
    SetAdsControl(reaction, settings, policy, log);
    reacted = true;
  };
  // The limits are inclusive and the tests independent: with a threshold of 2048 a device of 2048
  // MB reacts and one of 2049 MB does not, and one entry can react up to three times.
  if (device.systemMemoryMB <= h.threshold_SystemMemory) react("Ram", "low memory", h.onLowMemorySettings);
  if (device.graphicsMemoryMB <= h.threshold_GraphicsMemory)
    react("Graphics", "low graphics memory", h.onlowGraphicsMemorySettings);
  // A fraction against a percentage; a device that cannot tell its battery reports a negative
  // level, which always qualifies.
  if (device.batteryLevel <= static_cast<float>(h.threshold_BatteryLevel) / 100.0f)
    react("Battery", "low battery", h.onLowBatterySettings);
  return reacted;
}

}  // namespace

std::string GetAndroidOSName(AndroidOS os) {
  switch (os) {
    case AndroidOS::Android_5_0:
      return "Android OS 5.0";
    case AndroidOS::Android_5_1:
      return "Android OS 5.1";
    case AndroidOS::Android_6_0:
      return "Android OS 6.0";
    case AndroidOS::Android_7_0:
      return "Android OS 7.0";
    case AndroidOS::Android_7_1:
      return "Android OS 7.1";
    case AndroidOS::Android_8_0:
      return "Android OS 8.0";
    case AndroidOS::Android_8_1:
      return "Android OS 8.1";
    case AndroidOS::Android_9_0:
      return "Android OS 9.0";
    case AndroidOS::Android_10:
      return "Android OS 10";
    case AndroidOS::Android_11:
      return "Android OS 11";
    case AndroidOS::Android_12:
      return "Android OS 12";
    default:
      return "";
  }
}

std::string GetIOSOSName(IOSOS os, const std::string& osDescription) {
  const int n = static_cast<int>(os);
  // Any is 0 and falls below the range, so it gets the empty name just as numbers past IOS_16 do.
  if (n < static_cast<int>(IOSOS::IOS_11) || n > static_cast<int>(IOSOS::IOS_16)) return "";
  std::string lower = osDescription;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool ipad = lower.find("ipados") != std::string::npos;
  // Relies on the enumerators running without gaps from IOS_11 = 1: IOS_13 is 3, and 10 + 3 gives
  // "IOS 13".
  return std::string(ipad ? "iPadOS " : "IOS ") + std::to_string(10 + n);
}

void SetAdsControl(const DeviceLowMemorySettings& reaction, const DeviceSettings& settings, AdConstants& policy,
                   const ProfileLog& log) {
  if (reaction.lowEndDevice) policy.isLowEndDevice = true;
  if (reaction.limitAds) policy.limitAds = true;
  // Tests the policy's flag, not the reaction's, so a flag raised by an earlier reaction has its
  // profile copied again here.
  if (policy.isLowEndDevice) {
    log(banner("Applying Low End Settings"));
    copyProfile(settings.lowEndDeviceSettings, policy);
  }
  // Must come second: with both flags on, a low-end delay of 10 and a limit delay of 20 leave
  // adDelay at 20.
  if (policy.limitAds) {
    log(banner("Applying limit Ads Settings"));
    copyProfile(settings.limitadsettings, policy);
  }
}

// copyProfile cannot stand in for these lines, because it would also overwrite
// showAdaptiveBannerAd and showAdmobAppOpen, which here keep the values they had.
void ApplyAllAdsSettings(const DeviceSettings& settings, AdConstants& policy, const ProfileLog& log) {
  log("applying all settings");
  const AdsControl& c = settings.allDevicesSettings;
  policy.showBannerAd = c.banner;
  policy.showNativeBannerAd = c.native;
  policy.showStaticAd = c.staticAd;
  policy.showInterstitialAd = c.interstitialAd;
  policy.showRewardedAd = c.RewardedAd;
  policy.showRewardedInterstitialAd = c.RewardedInterstitialAd;
  policy.showApplovinAppOpen = c.ApplovinAppOpenAd;
  policy.adDelay = c.AdDelay;
  log("applied all settings");
}

DeviceCheckResult runAndroidDeviceCheck(DeviceSettings& settings, const engine::DeviceFacts& device,
                                        AdConstants& policy, const ProfileLog& log) {
  DeviceCheckResult result;
  settings.platform = DeviceType::Android;
  bool reacted = false;
  for (const AndroidDevice& entry : settings.androidSettings) {
    const std::string name = GetAndroidOSName(entry.os);
    // The name may sit anywhere in the description. The empty test keeps out entries for Any,
    // since an empty string would be found in every description.
    if (name.empty() || device.operatingSystem.find(name) == std::string::npos) continue;
    log(banner(name + " Detected"));
    result.currentAndroidDevice = entry;
    result.matched.push_back(name);
    // The |= form runs the call for each matching entry; a short-circuiting || would skip the rest
    // after the first reaction.
    reacted |= testThresholds(name, entry.deviceHardware, device, settings, policy, log, result);
  }
  // Also runs when an OS entry matched but reached no threshold; an Any entry then replaces it as
  // currentAndroidDevice, while matched keeps both names.
  if (!reacted)
    for (const AndroidDevice& entry : settings.androidSettings) {
      if (entry.os != AndroidOS::Any) continue;
      result.currentAndroidDevice = entry;
      result.matched.push_back("Any");
      testThresholds("Any", entry.deviceHardware, device, settings, policy, log, result);
    }
  // A reaction that raised neither flag still ends here, so reactions can be non-empty while
  // allDevicesApplied is true.
  if (!policy.isLowEndDevice && !policy.limitAds) {
    ApplyAllAdsSettings(settings, policy, log);
    result.allDevicesApplied = true;
  }
  return result;
}

// The app-open line reports showApplovinAppOpen alone; showAdmobAppOpen and the adaptive banner
// have no line of their own.
std::vector<std::string> currentAdsSettingsSummary(const AdConstants& p, bool lowMemoryAds) {
  const std::string frame = "<================>";
  auto line = [](const char* label, bool v) { return std::string(label) + ": " + (v ? "True" : "False"); };
  return {frame + "Current Ads Settings" + frame,
          line("Is Low End", p.isLowEndDevice),
          line("Is Limit Ads", p.limitAds),
          line("Is Low Memory Ads", lowMemoryAds),
          line("Show Banner Ads", p.showBannerAd),
          line("show Native Banner Ad", p.showNativeBannerAd),
          line("Show Static Ad", p.showStaticAd),
          line("Show Interstitial Ad", p.showInterstitialAd),
          line("Show Rewarded Ad", p.showRewardedAd),
          line("Show Rewarded Interstitial Ad", p.showRewardedInterstitialAd),
          line("Show App Open Ad", p.showApplovinAppOpen),
          frame + "End" + frame};
}

}  // namespace ads
