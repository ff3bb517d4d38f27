#pragma once
// The device profile's records: which ad formats a device may show, chosen by its operating-system
// version and by memory, graphics-memory and battery thresholds. The wire form (the remote
// "Device_Settings" document, and the holder template's authored values) names the enumerations;
// the in-memory form holds them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ads {

enum class DeviceType : std::int32_t { Android = 0, Ios = 1 };

enum class AndroidOS : std::int32_t {
  Any = 0,
  Android_5_0 = 1,
  Android_5_1 = 2,
  Android_6_0 = 3,
  Android_7_0 = 4,
  Android_7_1 = 5,
  Android_8_0 = 6,
  Android_8_1 = 7,
  Android_9_0 = 8,
  Android_10 = 9,
  Android_11 = 10,
  Android_12 = 11,
};

enum class IOSOS : std::int32_t { Any = 0, IOS_11 = 1, IOS_12 = 2, IOS_13 = 3, IOS_14 = 4, IOS_15 = 5, IOS_16 = 6 };

// The enumerations by their names in the documents ("Android_11", "IOS_13", "Ios").
const char* deviceTypeName(DeviceType t);
const char* androidOSName(AndroidOS os);
const char* iosOSName(IOSOS os);
std::optional<DeviceType> deviceTypeNamed(const std::string& name);
std::optional<AndroidOS> androidOSNamed(const std::string& name);
std::optional<IOSOS> iosOSNamed(const std::string& name);

// What a threshold that was reached does to the device.
struct DeviceLowMemorySettings {
  bool lowEndDevice = false;
  bool limitAds = false;
};

struct DeviceHardwareSettings {
  int threshold_SystemMemory = 2048;  // MB
  DeviceLowMemorySettings onLowMemorySettings;
  int threshold_GraphicsMemory = 512;  // MB
  DeviceLowMemorySettings onlowGraphicsMemorySettings;
  int threshold_BatteryLevel = 0;  // percent; an OS entry's own value replaces it
  DeviceLowMemorySettings onLowBatterySettings;
};

// One ad-format profile. A key the document leaves out keeps the permissive value the policy
// itself starts from, so a short profile only turns off what it names.
struct AdsControl {
  int AdDelay = 5;
  int firstAppOpenAdSession = 2;
  bool showAppOpenAfterEveryAd = false;
  bool banner = true;
  bool adaptiveBanner = true;
  bool native = true;
  bool staticAd = true;
  bool interstitialAd = true;
  bool RewardedAd = true;
  bool RewardedInterstitialAd = true;
  bool ApplovinAppOpenAd = true;
  bool AdmobAppOpenAd = true;
};

// ---- wire form

struct DeviceJson {
  std::string os;
  DeviceHardwareSettings deviceHardware;
  int threshold_BatteryLevel = 20;
};

struct DeviceSettingsJson {
  std::string platform = "Android";
  std::vector<DeviceJson> androidSettings;
  std::vector<DeviceJson> iosSettings;
  AdsControl allDevicesSettings;
  AdsControl lowEndDeviceSettings;
  AdsControl limitadsettings;
  AdsControl lowMemorySettings;
};

// ---- in-memory form

struct AndroidDevice {
  AndroidOS os = AndroidOS::Any;
  DeviceHardwareSettings deviceHardware;
};

struct IOSDevice {
  IOSOS os = IOSOS::Any;
  DeviceHardwareSettings deviceHardware;
};

struct DeviceSettings {
  DeviceType platform = DeviceType::Android;
  std::vector<AndroidDevice> androidSettings;
  std::vector<IOSDevice> iosSettings;
  AdsControl allDevicesSettings;
  AdsControl lowEndDeviceSettings;
  AdsControl limitadsettings;
  AdsControl lowMemorySettings;
};

// ---- the second document, "LowEndDevices": device model names, carried and logged, not applied

struct LowEndDevicesRoot {
  std::vector<std::string> Devices;
};

struct LowEndDevices {
  std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};
};

}  // namespace ads
