#pragma once
// The device check: compares the running device with the profile's OS entries and thresholds and
// narrows the ad policy's format switches. Pure over its inputs, so every branch is a table case.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_constants.h"
#include "ads/device_profile.h"
#include "engine/device.h"

namespace ads {

using ProfileLog = std::function<void(const std::string&)>;

// The text an OS entry is looked for in the device's OS description ("Android OS 11"); empty for
// Any and for anything outside the enumeration.
std::string GetAndroidOSName(AndroidOS os);
// "IOS 13", or "iPadOS 13" when the description names iPadOS (in any case); empty for Any.
std::string GetIOSOSName(IOSOS os, const std::string& osDescription);

// A reached threshold's reaction: the low-end and limit-ads flags only ever turn on; the low-end
// profile, then the limit profile over it, is copied into the policy.
void SetAdsControl(const DeviceLowMemorySettings& reaction, const DeviceSettings& settings, AdConstants& policy,
                   const ProfileLog& log);
// The all-devices profile, without the adaptive-banner and second-SDK app-open switches.
void ApplyAllAdsSettings(const DeviceSettings& settings, AdConstants& policy, const ProfileLog& log);

struct DeviceCheckResult {
  std::optional<AndroidDevice> currentAndroidDevice;  // the last entry that matched
  std::vector<std::string> matched;                   // names of the entries that matched ("Any" for the second pass)
  std::vector<std::string> reactions;                 // "Android OS 10: low memory", ...
  bool allDevicesApplied = false;
};

// The Android check: the OS entries that name the device, then, when none of them reacted, the
// entries for any OS; the all-devices profile when the device ends neither low-end nor limit-ads.
DeviceCheckResult runAndroidDeviceCheck(DeviceSettings& settings, const engine::DeviceFacts& device,
                                        AdConstants& policy, const ProfileLog& log);

// The published summary, one line each: the title, ten "label: True|False" lines, the end.
std::vector<std::string> currentAdsSettingsSummary(const AdConstants& policy, bool lowMemoryAds);

}  // namespace ads
