/*
 * Connects the device profile's enumerations and records to the engine's codec templates.
 * Enumerations share NamedEnumCodec, which is given a pair of name functions for each type;
 * records save through the wire writers and load through functions defined in the source file,
 * which throw on any problem. The throw helpers are not templates, so NamedEnumCodec can call them
 * from the header without their bodies.
 */
#pragma once
// Scene data and dumps of the device profile's records, in their wire form (enumerations by
// name); a problem in authored data is a field error naming its place inside the record.
#include "ads/device_profile_wire.h"
#include "engine/codec.h"

namespace ads::detail {
// The noreturn marks tell the compiler that control stops here; NamedEnumCodec::load depends on
// it, since it uses the looked-up value straight after the call.
[[noreturn]] void throwProblems(const WireProblems& problems);
[[noreturn]] void throwUnknownName(const std::string& name);
[[noreturn]] void throwNoValue(int value);

// By name, or by number as stored enumerations are elsewhere.
template <class E, const char* (*Name)(E), std::optional<E> (*Named)(const std::string&)>
struct NamedEnumCodec : engine::CodecBase<E> {
  // A value outside the name table is saved as an empty string, which load then refuses as an
  // unknown name.
  static nlohmann::json save(E v) { return Name(v); }
  static void load(E& v, const nlohmann::json& j, engine::LoadContext& ctx) {
    if (j.is_string()) {
      auto e = Named(j.get<std::string>());
      if (!e) throwUnknownName(j.get<std::string>());
      v = *e;
      return;
    }
    int i = 0;
    engine::Codec<int>::load(i, j, ctx);
    // The name table doubles as the range check: for AndroidOS, 9 loads as Android_10, while 12
    // has an empty name and is refused. The target is assigned only after this test.
    if (Name(static_cast<E>(i))[0] == '\0') throwNoValue(i);
    v = static_cast<E>(i);
  }
};
}  // namespace ads::detail

namespace engine {

template <>
struct Codec<ads::DeviceType>
    : ads::detail::NamedEnumCodec<ads::DeviceType, ads::deviceTypeName, ads::deviceTypeNamed> {};
template <>
struct Codec<ads::AndroidOS> : ads::detail::NamedEnumCodec<ads::AndroidOS, ads::androidOSName, ads::androidOSNamed> {};
template <>
struct Codec<ads::IOSOS> : ads::detail::NamedEnumCodec<ads::IOSOS, ads::iosOSName, ads::iosOSNamed> {};

// Saving writes every field, defaults included; loading replaces the whole record, so a key left
// out gets its default and not the value the target held.
template <>
struct Codec<ads::DeviceSettings> : CodecBase<ads::DeviceSettings> {
  static nlohmann::json save(const ads::DeviceSettings& s) { return ads::deviceSettingsWire(s); }
  static void load(ads::DeviceSettings& s, const nlohmann::json& j, LoadContext&);
};
template <>
struct Codec<ads::AndroidDevice> : CodecBase<ads::AndroidDevice> {
  static nlohmann::json save(const ads::AndroidDevice& d) { return ads::androidDeviceWire(d); }
  static void load(ads::AndroidDevice& d, const nlohmann::json& j, LoadContext&);
};
template <>
struct Codec<ads::IOSDevice> : CodecBase<ads::IOSDevice> {
  static nlohmann::json save(const ads::IOSDevice& d) { return ads::iosDeviceWire(d); }
  static void load(ads::IOSDevice& d, const nlohmann::json& j, LoadContext&);
};
template <>
struct Codec<ads::LowEndDevicesRoot> : CodecBase<ads::LowEndDevicesRoot> {
  static nlohmann::json save(const ads::LowEndDevicesRoot& d) { return ads::lowEndDevicesWire(d.Devices); }
  static void load(ads::LowEndDevicesRoot& d, const nlohmann::json& j, LoadContext&);
};
template <>
struct Codec<ads::LowEndDevices> : CodecBase<ads::LowEndDevices> {
  static nlohmann::json save(const ads::LowEndDevices& d) { return ads::lowEndDevicesWire(d.Devices); }
  static void load(ads::LowEndDevices& d, const nlohmann::json& j, LoadContext&);
};

}  // namespace engine
