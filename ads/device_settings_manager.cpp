/*
 * Turns the profile text into changes to the world's ad policy. The holder is created first,
 * because it supplies the text when no document was given and receives the settings that were
 * read. The text then passes through two steps, wire form and in-memory form, which share one
 * problem list, and the device check works on the result. A missing holder or refused text ends
 * the run before the policy is touched. DeviceProfileOutcome, kept per world, records how far the
 * run got, and the component's own flags are copied from the policy last.
 */
#include "ads/device_settings_manager.h"

#include <sstream>

#include "ads/ad_constants.h"
#include "ads/device_check.h"
#include "ads/device_profile_codec.h"
#include "ads/device_profile_outcome.h"
#include "engine/json_text.h"

namespace ads {

namespace {
constexpr const char* kDocument = "Device_Settings";
}

// Reports twice: to the log for a reader, and to the outcome so that other code can inspect the
// failure afterwards.
void DeviceSettingsManager::problem(const std::string& message) {
  world().log().error(message);
  DeviceProfileOutcome::of(world()).problems.push_back(message);
}

void DeviceSettingsManager::ApplyDeviceSettings() {
  // Set before the work starts, so a failed run still counts as run; the applied flag is what
  // tells whether the check finished.
  DeviceProfileOutcome::of(world()).ran = true;
  // A fault in the profile must never stop the ad start-up that called it.
  try {
    applyProfile();
  } catch (const std::exception& e) {
    problem(std::string("Device profile not applied: ") + e.what());
  }
}

// Each early return leaves outcome.applied untouched, since that is set only after the device
// check has returned.
void DeviceSettingsManager::applyProfile() {
  DeviceProfileOutcome& outcome = DeviceProfileOutcome::of(world());
  if (!_adsSettingsPrefab) {
    problem(
        "DeviceSettingsManager._adsSettingsPrefab: no settings holder template; the ad policy keeps its "
        "initial values");
    return;
  }
  engine::GameObject* holder = world().instantiate(*_adsSettingsPrefab, &transform());
  // A failed instantiation and a template without the component both end as null here and share
  // the report below.
  _adsSettings = holder ? holder->getComponent<AdsSettings>() : nullptr;
  if (!_adsSettings) {
    problem(
        "DeviceSettingsManager._adsSettingsPrefab: the template has no AdsSettings; the ad policy keeps its "
        "initial values");
    return;
  }
  // The source must be noted before the next line fills the empty field, or it would read
  // "deviceSettingsJson" in both cases.
  outcome.source = deviceSettingsJson.empty() ? "holder" : "deviceSettingsJson";
  // The holder's profile is written out as text and read back, so both sources go through the same
  // range and name checks. The field stays filled, so a later call finds text in it and no longer
  // consults the holder.
  if (deviceSettingsJson.empty()) deviceSettingsJson = deviceSettingsText(_adsSettings->deviceSettings);

  WireProblems problems;
  std::optional<DeviceSettingsJson> wire = readDeviceSettingsJson(deviceSettingsJson, problems);
  DeviceSettings settings;
  if (wire) settings = toDeviceSettings(*wire, problems);
  // Problems alone do not stop the run: one bad value is reported, keeps its default, and the rest
  // of the profile still applies.
  if (!problems.empty()) problem(problemMessage(kDocument, problems));
  if (!wire) return;  // nothing read: the policy keeps its initial values
  // From here DeviceSettingsText returns the profile in force rather than the authored one.
  _adsSettings->deviceSettings = settings;

  AdConstants& policy = AdConstants::of(world());
  engine::Log& log = world().log();
  DeviceCheckResult check = runAndroidDeviceCheck(_adsSettings->deviceSettings, world().device().facts(), policy,
                                                  [&log](const std::string& line) { log.info(line); });
  // Without a current device in the result, the field keeps its previous value.
  if (check.currentAndroidDevice) currentAndroidDevice = *check.currentAndroidDevice;
  outcome.applied = true;
  outcome.matched = check.matched;
  outcome.reactions = check.reactions;
  outcome.allDevicesApplied = check.allDevicesApplied;
  // Has to follow the check, because the mirrors are plain copies and do not track the policy.
  ShowReadOnlyProperties();
}

// Can be called again on its own to refresh the mirrors. LowMemoryAdsSettings is not copied from
// the policy but handed to the summary as it stands.
void DeviceSettingsManager::ShowReadOnlyProperties() {
  const AdConstants& p = AdConstants::of(world());
  showProperity = true;
  lowEndDeviceSettings = p.isLowEndDevice;
  LimitAdsDeviceSettings = p.limitAds;
  ShowBanner = p.showBannerAd;
  ShowNativeBanner = p.showNativeBannerAd;
  ShowStatic = p.showStaticAd;
  ShowInterstitial = p.showInterstitialAd;
  ShowRewarded = p.showRewardedAd;
  ShowRewardedInterstitial = p.showRewardedInterstitialAd;
  showAppOpenAd = p.showApplovinAppOpen;
  std::vector<std::string> lines = currentAdsSettingsSummary(p, LowMemoryAdsSettings);
  std::ostringstream text;
  // The separator goes before every line but the first, so three lines give two line breaks and
  // none trails.
  for (size_t i = 0; i < lines.size(); ++i) text << (i ? "\n" : "") << lines[i];
  world().log().info(text.str());
  DeviceProfileOutcome::of(world()).summary = lines;
}

// The ads:: prefix is needed: inside the class the bare name finds this method, which would call
// itself without end.
std::string DeviceSettingsManager::GetAndroidOSName(AndroidOS os) { return ads::GetAndroidOSName(os); }
std::string DeviceSettingsManager::GetIOSOSName(IOSOS os) {
  return ads::GetIOSOSName(os, world().device().facts().operatingSystem);
}

std::string DeviceSettingsManager::SaveJson(DeviceSettings settings) { return logProfileJson(world().log(), settings); }

// A trial read that leaves the holder, the policy and the outcome alone; problems go only to the
// log. Refused text returns default settings, and the line logged below then names the default
// platform.
DeviceSettings DeviceSettingsManager::GetJsonText(std::string text) {
  WireProblems problems;
  DeviceSettings settings;
  if (auto wire = readDeviceSettingsJson(text, problems)) settings = toDeviceSettings(*wire, problems);
  if (!problems.empty()) world().log().error(problemMessage(kDocument, problems));
  world().log().info(std::string("Device settings are: ") + deviceTypeName(settings.platform));
  return settings;
}

std::string DeviceSettingsManager::DeviceSettingsText() {
  return _adsSettings ? deviceSettingsText(_adsSettings->deviceSettings) : std::string();
}

std::string DeviceSettingsManager::LowEndDevicesText() {
  return _adsSettings ? engine::writeJson(lowEndDevicesWire(_adsSettings->lowEndDevices.Devices)) : std::string();
}

void DeviceSettingsManager::reflect(engine::TypeBuilder<DeviceSettingsManager>& b) {
  using M = DeviceSettingsManager;
  b.field("_adsSettingsPrefab", &M::_adsSettingsPrefab)
      .field("_adsSettings", &M::_adsSettings)
      .field("deviceSettingsJson", &M::deviceSettingsJson)
      .field("currentAndroidDevice", &M::currentAndroidDevice)
      .field("currentIosDevice", &M::currentIosDevice)
      .field("lowendDevices", &M::lowendDevices)
      .field("showProperity", &M::showProperity)
      .field("lowEndDeviceSettings", &M::lowEndDeviceSettings)
      .field("LimitAdsDeviceSettings", &M::LimitAdsDeviceSettings)
      .field("LowMemoryAdsSettings", &M::LowMemoryAdsSettings)
      .field("ShowBanner", &M::ShowBanner)
      .field("ShowNativeBanner", &M::ShowNativeBanner)
      .field("ShowStatic", &M::ShowStatic)
      .field("ShowInterstitial", &M::ShowInterstitial)
      .field("ShowRewarded", &M::ShowRewarded)
      .field("ShowRewardedInterstitial", &M::ShowRewardedInterstitial)
      .field("showAppOpenAd", &M::showAppOpenAd)
      .op("ApplyDeviceSettings", &M::ApplyDeviceSettings)
      .op("ShowReadOnlyProperties", &M::ShowReadOnlyProperties)
      .op("GetAndroidOSName", &M::GetAndroidOSName)
      .op("GetIOSOSName", &M::GetIOSOSName)
      .op("SaveJson", &M::SaveJson)
      .op("GetJsonText", &M::GetJsonText)
      .op("DeviceSettingsText", &M::DeviceSettingsText)
      .op("LowEndDevicesText", &M::LowEndDevicesText);
}

}  // namespace ads
