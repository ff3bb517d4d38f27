/*
 * Loads the profile records from JSON by running the wire readers and turning whatever problems
 * they collect into one thrown field error. Each load goes through loadChecked, which hands the
 * reader an empty problem list and assigns the result only if the list stays empty.
 */
#include "ads/device_profile_codec.h"

#include "engine/quoting.h"

namespace ads::detail {

void throwProblems(const WireProblems& problems) {
  std::string m = problemMessage("", problems);
  // An empty document name makes the message start with ": ", as in ": platform: unknown platform
  // ...", so two characters are cut.
  throw engine::FieldError(m.size() > 2 ? m.substr(2) : m);  // without the empty document's ": "
}

void throwUnknownName(const std::string& name) { throw engine::FieldError("unknown name " + engine::quoteText(name)); }
void throwNoValue(int value) { throw engine::FieldError("no value " + std::to_string(value)); }

}  // namespace ads::detail

namespace engine {

namespace {
template <class T, class Read>
void loadChecked(T& out, Read read) {
  ads::WireProblems problems;
  T value = read(problems);
  if (!problems.empty()) ads::detail::throwProblems(problems);
  // Reached only without problems, so a failed load leaves the caller's record as it was.
  out = std::move(value);
}
}  // namespace

void Codec<ads::DeviceSettings>::load(ads::DeviceSettings& s, const nlohmann::json& j, LoadContext&) {
  loadChecked(s, [&](ads::WireProblems& p) { return ads::toDeviceSettings(ads::readDeviceSettingsValue(j, p), p); });
}
void Codec<ads::AndroidDevice>::load(ads::AndroidDevice& d, const nlohmann::json& j, LoadContext&) {
  loadChecked(d, [&](ads::WireProblems& p) { return ads::readAndroidDevice(j, p); });
}
void Codec<ads::IOSDevice>::load(ads::IOSDevice& d, const nlohmann::json& j, LoadContext&) {
  loadChecked(d, [&](ads::WireProblems& p) { return ads::readIOSDevice(j, p); });
}
void Codec<ads::LowEndDevicesRoot>::load(ads::LowEndDevicesRoot& d, const nlohmann::json& j, LoadContext&) {
  loadChecked(d, [&](ads::WireProblems& p) { return ads::LowEndDevicesRoot{ads::readDeviceList(j, p)}; });
}
void Codec<ads::LowEndDevices>::load(ads::LowEndDevices& d, const nlohmann::json& j, LoadContext&) {
  loadChecked(d, [&](ads::WireProblems& p) {
    ads::LowEndDevices out;
    // An object without the key keeps the default names of LowEndDevices, whereas
    // LowEndDevicesRoot ends with an empty list.
    if (j.is_object() && j.contains("Devices"))
      out.Devices = ads::readDeviceList(j, p);
    else if (!j.is_object())
      ads::readDeviceList(j, p);  // names the problem
    return out;
  });
}

}  // namespace engine
