#pragma once
// Reading and writing the device profile's documents: "Device_Settings" (the profile) and
// "LowEndDevices" (a list of model names). Keys are optional and unknown keys are passed over, so
// a newer document still reads; a value of the wrong kind or out of range, or a name outside the
// enumerations, is a problem named by its place, and that value keeps its default (an OS entry
// with an unknown name is left out). Text that is not JSON, nested too deep or not one object is
// not read at all.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/device_profile.h"

namespace ads {

struct WireProblem {
  std::string place;  // "androidSettings[1].deviceHardware.threshold_SystemMemory"; empty: the whole text
  std::string what;
};
using WireProblems = std::vector<WireProblem>;

// Deeper than this, a document is refused (a real one nests five deep).
constexpr int kMaxProfileDepth = 16;
// The bounds a document's numbers must keep.
constexpr int kMostMemoryMB = 1 << 20;  // 1 TiB
constexpr int kMostAdDelaySeconds = 86400;

std::optional<DeviceSettingsJson> readDeviceSettingsJson(const std::string& text, WireProblems& problems);
DeviceSettingsJson readDeviceSettingsValue(const nlohmann::json& doc, WireProblems& problems);
// The in-memory form: enumerations from their names, each OS entry's battery threshold moved into
// its hardware settings.
DeviceSettings toDeviceSettings(const DeviceSettingsJson& wire, WireProblems& problems);
// The wire form of an in-memory profile, enumerations by name; reading it back gives the profile.
nlohmann::json deviceSettingsWire(const DeviceSettings& settings);
std::string deviceSettingsText(const DeviceSettings& settings);

nlohmann::json adsControlWire(const AdsControl& c);
nlohmann::json hardwareWire(const DeviceHardwareSettings& h);
nlohmann::json androidDeviceWire(const AndroidDevice& d);
nlohmann::json iosDeviceWire(const IOSDevice& d);
AndroidDevice readAndroidDevice(const nlohmann::json& doc, WireProblems& problems);
IOSDevice readIOSDevice(const nlohmann::json& doc, WireProblems& problems);

std::optional<LowEndDevicesRoot> readLowEndDevicesJson(const std::string& text, WireProblems& problems);
std::vector<std::string> readDeviceList(const nlohmann::json& doc, WireProblems& problems);
nlohmann::json lowEndDevicesWire(const std::vector<std::string>& devices);

// One line for a document's problems: the first with its place, and how many more there are.
std::string problemMessage(const std::string& document, const WireProblems& problems);

}  // namespace ads
