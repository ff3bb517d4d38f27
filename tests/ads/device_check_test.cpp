// The device check on its own: which OS entries name a device, which thresholds it reaches, and
// which profile the ad policy ends with.
#include "ads/device_check.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using ads::AdConstants;
using ads::AndroidOS;

// The one banner argument drives four switches: banner, native, adaptive and AdMob app-open.
// Whatever is not set here keeps the AdsControl default.
ads::AdsControl profile(int delay, bool banner, bool interstitial) {
  ads::AdsControl c;
  c.AdDelay = delay;
  c.banner = banner;
  c.native = banner;
  c.interstitialAd = interstitial;
  c.adaptiveBanner = banner;
  c.AdmobAppOpenAd = banner;
  return c;
}

// A small profile with three distinct ad profiles, so the policy shows which one was copied last.
ads::DeviceSettings fixtureProfile() {
  ads::DeviceSettings s;
  // The delays 7, 10 and 30 identify which profile was copied last. The limit profile is the one
  // with interstitials off, which the check on showInterstitialAd depends on.
  s.allDevicesSettings = profile(7, true, true);
  s.lowEndDeviceSettings = profile(10, false, true);
  s.limitadsettings = profile(30, true, false);
  ads::AndroidDevice android11;
  android11.os = AndroidOS::Android_11;
  android11.deviceHardware.threshold_SystemMemory = 2048;
  android11.deviceHardware.onLowMemorySettings.lowEndDevice = true;
  android11.deviceHardware.threshold_GraphicsMemory = 256;
  android11.deviceHardware.onlowGraphicsMemorySettings.lowEndDevice = true;
  // In percent, while the device reports a fraction: 0.2 counts as 20 and reaches it.
  android11.deviceHardware.threshold_BatteryLevel = 20;
  android11.deviceHardware.onLowBatterySettings.limitAds = true;
  ads::AndroidDevice any;
  any.os = AndroidOS::Any;
  any.deviceHardware.threshold_SystemMemory = 1024;
  any.deviceHardware.onLowMemorySettings.lowEndDevice = true;
  any.deviceHardware.threshold_GraphicsMemory = 0;
  any.deviceHardware.threshold_BatteryLevel = 0;
  s.androidSettings = {android11, any};
  return s;
}

struct CheckCase {
  const char* name;
  const char* os;
  int memoryMB;
  // A fraction from 0 to 1, or -1 when the level is unknown; the -1 row expects that to count as
  // low.
  float battery;
  bool lowEnd, limit;
  int adDelay;  // 7 all devices, 10 low-end, 30 limit, 5 untouched
  bool allDevices;
  // Names of the entries that fitted the OS, in the order tried, whether or not they reached a
  // threshold.
  std::vector<std::string> matched;
};

// Example: 1536 MB is under 2048, so the Android 11 entry sets low-end, delay 10, and the any-OS
// entry is not tried. With battery 0.15 as well, 15 is under 20 and the limit profile is copied
// afterwards, delay 30. With 4096 MB and 0.9 neither entry reacts, so the all-devices profile
// applies, delay 7. Thresholds are inclusive: 0.2 meets 20, and 1024 MB meets 1024.
const CheckCase kChecks[] = {
    // Its entry reached no threshold, so the entries for any OS are tried after it.
    {"Android11MatchesItsEntry", "Android OS 11 / API-30", 4096, 0.9f, false, false, 7, true, {"Android OS 11", "Any"}},
    {"Android10IsNotAndroid11", "Android OS 10 / API-29", 4096, 0.9f, false, false, 7, true, {"Any"}},
    {"MatchIsCaseSensitive", "android os 11 / api-30", 4096, 0.9f, false, false, 7, true, {"Any"}},
    {"OneAndAHalfGigabytesIsLowEnd", "Android OS 11 / API-30", 1536, 0.9f, true, false, 10, false, {"Android OS 11"}},
    {"LowEndAndLimitEndWithTheLimit", "Android OS 11 / API-30", 1536, 0.15f, true, true, 30, false, {"Android OS 11"}},
    {"BatteryBelowTheThreshold", "Android OS 11 / API-30", 4096, 0.15f, false, true, 30, false, {"Android OS 11"}},
    {"BatteryAtTheThreshold", "Android OS 11 / API-30", 4096, 0.2f, false, true, 30, false, {"Android OS 11"}},
    {"BatteryAboveTheThreshold",
     "Android OS 11 / API-30",
     4096,
     0.25f,
     false,
     false,
     7,
     true,
     {"Android OS 11", "Any"}},
    {"UnknownBatteryQualifies", "Android OS 11 / API-30", 4096, -1.0f, false, true, 30, false, {"Android OS 11"}},
    // No OS entry reacted, so the entries for any OS are tried: 1 GB is low-end there.
    {"AnyEntryCatchesAnUnlistedOS", "Android OS 9 / API-28", 1024, 0.9f, true, false, 10, false, {"Any"}},
    {"AnyEntryAfterAMatchThatDidNotReact",
     "Android OS 11 / API-30",
     3000,
     0.9f,
     false,
     false,
     7,
     true,
     {"Android OS 11", "Any"}},
    {"AnotherSystemMatchesNothingButAny", "Linux", 4096, 1.0f, false, false, 7, true, {"Any"}},
};

class DeviceCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(DeviceCheck, EndsWithTheProfileOfTheThresholdsReached) {
  const CheckCase& c = GetParam();
  ads::DeviceSettings settings = fixtureProfile();
  engine::DeviceFacts device;
  device.operatingSystem = c.os;
  device.systemMemoryMB = c.memoryMB;
  // Well above the 256 threshold, so graphics memory plays no part in these rows; system memory
  // and battery decide.
  device.graphicsMemoryMB = 1024;
  device.batteryLevel = c.battery;
  AdConstants policy;
  std::vector<std::string> log;
  auto result = ads::runAndroidDeviceCheck(settings, device, policy, [&](const std::string& l) { log.push_back(l); });
  EXPECT_EQ(policy.isLowEndDevice, c.lowEnd);
  EXPECT_EQ(policy.limitAds, c.limit);
  EXPECT_EQ(policy.adDelay, c.adDelay);
  EXPECT_EQ(result.allDevicesApplied, c.allDevices);
  EXPECT_EQ(result.matched, c.matched);
  // The all-devices profile is a fallback: its line appears once when no entry reacted and not at
  // all otherwise.
  EXPECT_EQ(std::count(log.begin(), log.end(), "applying all settings"), c.allDevices ? 1 : 0);
  if (c.limit) {
    EXPECT_FALSE(policy.showInterstitialAd) << "the limit profile's switch wins";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceCheck, testing::ValuesIn(kChecks), test::ByName());

TEST(DeviceCheckLog, NamesTheDetectedEntryAndEachThresholdInOrder) {
  ads::DeviceSettings settings = fixtureProfile();
  engine::DeviceFacts device;
  device.operatingSystem = "Android OS 11 / API-30";
  // 1536 is under 2048, 128 under 256 and 0.1, or 10 percent, under 20, so all three thresholds
  // are reached in one pass.
  device.systemMemoryMB = 1536;
  device.graphicsMemoryMB = 128;
  device.batteryLevel = 0.1f;
  AdConstants policy;
  std::vector<std::string> log;
  ads::runAndroidDeviceCheck(settings, device, policy, [&](const std::string& l) { log.push_back(l); });
  // Each threshold applies its reaction right away instead of collecting them. The battery
  // reaction asks just for the limit, but the device is already flagged low-end by then, so the
  // low-end profile is applied once more before the limit one.
  const std::vector<std::string> expected = {
      "========== Android OS 11 Detected =============",
      "========== Android OS 11 Has low Ram than threshold =============",
      "========== Applying Low End Settings =============",
      "========== Android OS 11 Has low Graphics than threshold =============",
      "========== Applying Low End Settings =============",
      "========== Android OS 11 Has low Battery than threshold =============",
      "========== Applying Low End Settings =============",
      "========== Applying limit Ads Settings =============",
  };
  EXPECT_EQ(log, expected);
}

TEST(AllDevicesProfile, LeavesTheAdaptiveBannerAndSecondAppOpenSwitchesAlone) {
  ads::DeviceSettings settings;
  settings.allDevicesSettings = profile(9, false, false);  // also turns adaptive and AdMob off
  AdConstants policy;
  ads::ApplyAllAdsSettings(settings, policy, [](const std::string&) {});
  EXPECT_FALSE(policy.showBannerAd);
  EXPECT_FALSE(policy.showNativeBannerAd);
  EXPECT_FALSE(policy.showInterstitialAd);
  EXPECT_EQ(policy.adDelay, 9);
  // The profile passed false for both, yet the policy keeps its default true: ApplyAllAdsSettings
  // does not copy these two.
  EXPECT_TRUE(policy.showAdaptiveBannerAd);
  EXPECT_TRUE(policy.showAdmobAppOpen);
}

TEST(Reaction, FlagsOnlyEverTurnOn) {
  ads::DeviceSettings settings = fixtureProfile();
  AdConstants policy;
  ads::SetAdsControl({true, false}, settings, policy, [](const std::string&) {});
  // Asks for nothing, yet low-end stays set: a false in a reaction does not clear a flag. The
  // order matters, since the true one has to come first to show this.
  ads::SetAdsControl({false, false}, settings, policy, [](const std::string&) {});
  EXPECT_TRUE(policy.isLowEndDevice);
  EXPECT_FALSE(policy.limitAds);
  EXPECT_EQ(policy.adDelay, 10) << "a reaction on a low-end device copies the low-end profile again";
}

struct AndroidNameCase {
  const char* name;
  AndroidOS os;
  const char* text;
};
// These texts are searched for in the device's description, so "Android OS 11" fits "Android OS 11
// / API-30". Versions below 10 carry a minor number.
const AndroidNameCase kAndroidNames[] = {
    {"Any", AndroidOS::Any, ""},
    {"Five", AndroidOS::Android_5_0, "Android OS 5.0"},
    {"FiveOne", AndroidOS::Android_5_1, "Android OS 5.1"},
    {"Six", AndroidOS::Android_6_0, "Android OS 6.0"},
    {"Seven", AndroidOS::Android_7_0, "Android OS 7.0"},
    {"SevenOne", AndroidOS::Android_7_1, "Android OS 7.1"},
    {"Eight", AndroidOS::Android_8_0, "Android OS 8.0"},
    {"EightOne", AndroidOS::Android_8_1, "Android OS 8.1"},
    {"Nine", AndroidOS::Android_9_0, "Android OS 9.0"},
    {"Ten", AndroidOS::Android_10, "Android OS 10"},
    {"Eleven", AndroidOS::Android_11, "Android OS 11"},
    {"Twelve", AndroidOS::Android_12, "Android OS 12"},
    {"OutsideTheEnumeration", static_cast<AndroidOS>(42), ""},
};
class AndroidOSName : public testing::TestWithParam<AndroidNameCase> {};
TEST_P(AndroidOSName, IsTheTextLookedForInTheDescription) {
  EXPECT_EQ(ads::GetAndroidOSName(GetParam().os), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, AndroidOSName, testing::ValuesIn(kAndroidNames), test::ByName());

TEST(IOSOSName, SaysIPadOSOnlyWhenTheDescriptionDoes) {
  // The enum value supplies the number and the description just picks the prefix, so the ".4" is
  // dropped.
  EXPECT_EQ(ads::GetIOSOSName(ads::IOSOS::IOS_13, "iOS 13.4"), "IOS 13");
  EXPECT_EQ(ads::GetIOSOSName(ads::IOSOS::IOS_13, "iPadOS 13.4"), "iPadOS 13");
  // The search for iPadOS ignores case, unlike the Android match.
  EXPECT_EQ(ads::GetIOSOSName(ads::IOSOS::IOS_16, "IPADOS 16.1"), "iPadOS 16");
  EXPECT_EQ(ads::GetIOSOSName(ads::IOSOS::IOS_11, "iOS 11"), "IOS 11");
  EXPECT_EQ(ads::GetIOSOSName(ads::IOSOS::Any, "iPadOS 13"), "");
  // 9 is outside the enumeration and gives no name, even though the description holds a version.
  EXPECT_EQ(ads::GetIOSOSName(static_cast<ads::IOSOS>(9), "iOS 19"), "");
}

TEST(Summary, IsTheTitleTenValuesAndTheEnd) {
  AdConstants policy;
  // Two values are moved off their defaults, one each way, so their lines below must come from the
  // policy and not from fixed text.
  policy.isLowEndDevice = true;
  policy.showBannerAd = false;
  // The mixed capitals, as in "show Native Banner Ad", are part of the expected text, and the
  // order of the lines is compared too.
  const std::vector<std::string> expected = {
      "<================>Current Ads Settings<================>",
      "Is Low End: True",
      "Is Limit Ads: False",
      "Is Low Memory Ads: False",
      "Show Banner Ads: False",
      "show Native Banner Ad: True",
      "Show Static Ad: True",
      "Show Interstitial Ad: True",
      "Show Rewarded Ad: True",
      "Show Rewarded Interstitial Ad: True",
      "Show App Open Ad: True",
      "<================>End<================>",
  };
  EXPECT_EQ(ads::currentAdsSettingsSummary(policy, false), expected);
}

}  // namespace
