#include "ads/device_profile_codec.h"

#include "engine/quoting.h"

namespace ads::detail {

void throwProblems(const WireProblems& problems) {
  std::string m = problemMessage("", problems);
  throw engine::FieldError(m.size() > 2 ? m.substr(2) : m);  // without the empty document's ": "
}

template <>
const char* NamedEnumCodec<DeviceType>::name(DeviceType v) {
  return deviceTypeName(v);
}
template <>
const char* NamedEnumCodec<AndroidOS>::name(AndroidOS v) {
  return androidOSName(v);
}
template <>
const char* NamedEnumCodec<IOSOS>::name(IOSOS v) {
  return iosOSName(v);
}
template <>
std::optional<DeviceType> NamedEnumCodec<DeviceType>::named(const std::string& n) {
  return deviceTypeNamed(n);
}
template <>
std::optional<AndroidOS> NamedEnumCodec<AndroidOS>::named(const std::string& n) {
  return androidOSNamed(n);
}
template <>
std::optional<IOSOS> NamedEnumCodec<IOSOS>::named(const std::string& n) {
  return iosOSNamed(n);
}

// By name, or by number as stored enumerations are elsewhere.
template <class E>
void NamedEnumCodec<E>::load(E& v, const nlohmann::json& j, engine::LoadContext& ctx) {
  if (j.is_string()) {
    auto e = named(j.get<std::string>());
    if (!e) throw engine::FieldError("unknown name " + engine::quoteText(j.get<std::string>()));
    v = *e;
    return;
  }
  int i = 0;
  engine::Codec<int>::load(i, j, ctx);
  if (name(static_cast<E>(i))[0] == '\0') throw engine::FieldError("no value " + std::to_string(i));
  v = static_cast<E>(i);
}

template struct NamedEnumCodec<DeviceType>;
template struct NamedEnumCodec<AndroidOS>;
template struct NamedEnumCodec<IOSOS>;

}  // namespace ads::detail

namespace engine {

namespace {
template <class T, class Read>
void loadChecked(T& out, Read read) {
  ads::WireProblems problems;
  T value = read(problems);
  if (!problems.empty()) ads::detail::throwProblems(problems);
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
    if (j.is_object() && j.contains("Devices"))
      out.Devices = ads::readDeviceList(j, p);
    else if (!j.is_object())
      ads::readDeviceList(j, p);  // names the problem
    return out;
  });
}

}  // namespace engine
