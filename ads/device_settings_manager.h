#pragma once
// Decides, once per launch and before the ad SDK starts, which ad formats this device may show:
// reads the profile text (a fetched "Device_Settings" document, or the holder template's authored
// profile), compares the device with its OS entries and thresholds and narrows the ad policy.
// The ad controller on the same object runs it from its start-up.
#include <string>

#include "ads/ads_settings.h"
#include "ads/device_profile.h"
#include "engine/engine.h"

namespace ads {

class DeviceSettingsManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DeviceSettingsManager";

  engine::Ref<engine::GameObject> _adsSettingsPrefab;  // the holder template
  engine::Ref<AdsSettings> _adsSettings;               // the holder made from it
  std::string deviceSettingsJson;                      // the profile text to apply; empty: the holder's
  AndroidDevice currentAndroidDevice;
  IOSDevice currentIosDevice;
  LowEndDevices lowendDevices;
  // ---- read-only mirrors of the result, for inspection
  bool showProperity = false;
  bool lowEndDeviceSettings = false;
  bool LimitAdsDeviceSettings = false;
  bool LowMemoryAdsSettings = false;
  bool ShowBanner = false;
  bool ShowNativeBanner = false;
  bool ShowStatic = false;
  bool ShowInterstitial = false;
  bool ShowRewarded = false;
  bool ShowRewardedInterstitial = false;
  bool showAppOpenAd = false;

  void ApplyDeviceSettings();
  void ShowReadOnlyProperties();
  std::string GetAndroidOSName(AndroidOS os);
  std::string GetIOSOSName(IOSOS os);
  // ---- authoring aids
  std::string SaveJson(DeviceSettings settings);
  DeviceSettings GetJsonText(std::string text);
  // The holder's documents as text, the remote entries' defaults; empty while there is no holder.
  std::string DeviceSettingsText();
  std::string LowEndDevicesText();

  static void reflect(engine::TypeBuilder<DeviceSettingsManager>& b);

 private:
  void applyProfile();
  void problem(const std::string& message);
};

}  // namespace ads
