#include <stdexcept>
#include <string>

#include "ads/device_check.h"
#include "ads/device_profile_wire.h"
#include "tests/fuzz/fuzz_entries.h"

namespace fuzz {

namespace {
engine::DeviceFacts phone(const char* os, int memory, int graphics, float battery) {
  engine::DeviceFacts f;
  f.operatingSystem = os;
  f.systemMemoryMB = memory;
  f.graphicsMemoryMB = graphics;
  f.batteryLevel = battery;
  return f;
}
// Phones on both sides of every shipped threshold, one that cannot tell its battery.
const engine::DeviceFacts kDevices[] = {
    phone("Android OS 10 / API-29", 1536, 256, 0.8f),
    phone("Android OS 12 / API-31", 8192, 2048, 0.9f),
    phone("Android OS 11 / API-30", 4096, 1024, -1.0f),
};
}  // namespace

// The text as a "Device_Settings" document: read, checked against a few phones, and what was read
// written out again, which must read back to the same profile without a problem.
int device(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ads::WireProblems problems;
  auto wire = ads::readDeviceSettingsJson(text, problems);
  (void)ads::problemMessage("Device_Settings", problems);
  if (!wire) return 0;
  ads::DeviceSettings settings = ads::toDeviceSettings(*wire, problems);
  for (const auto& device : kDevices) {
    ads::DeviceSettings copy = settings;
    ads::AdConstants policy;
    ads::runAndroidDeviceCheck(copy, device, policy, [](const std::string&) {});
    (void)ads::currentAdsSettingsSummary(policy, false);
  }
  const std::string written = ads::deviceSettingsText(settings);
  ads::WireProblems again;
  auto back = ads::readDeviceSettingsJson(written, again);
  if (!back || !again.empty()) throw std::logic_error("a written profile does not read back: " + written);
  if (ads::deviceSettingsWire(ads::toDeviceSettings(*back, again)) != ads::deviceSettingsWire(settings) ||
      !again.empty())
    throw std::logic_error("a written profile reads back as another: " + written);
  return 0;
}

}  // namespace fuzz
