/*
 * Translates the profile enumerations to and from their document names. Each enumeration has one
 * constant table that serves both directions through nameIn and valueIn, so a name that is written
 * can also be read back.
 */
#include <array>
#include <utility>

#include "ads/device_profile.h"

namespace ads {

namespace {

// Returns a pointer to a string literal, valid for the whole run, and an empty string instead of
// null for a value outside the table; callers may read its first character unchecked.
template <class E, size_t N>
const char* nameIn(const std::array<std::pair<E, const char*>, N>& table, E value) {
  for (auto& [v, n] : table)
    if (v == value) return n;
  return "";
}
// The match is exact and case-sensitive: "Ios" is found, "iOS" is not.
template <class E, size_t N>
std::optional<E> valueIn(const std::array<std::pair<E, const char*>, N>& table, const std::string& name) {
  for (auto& [v, n] : table)
    if (name == n) return v;
  return std::nullopt;
}

constexpr std::array<std::pair<DeviceType, const char*>, 2> kDeviceTypes{
    {{DeviceType::Android, "Android"}, {DeviceType::Ios, "Ios"}}};

// Keep the size equal to the rows: a larger one compiles but adds rows with null names, which
// valueIn would compare against.
constexpr std::array<std::pair<AndroidOS, const char*>, 12> kAndroid{{
    {AndroidOS::Any, "Any"},
    {AndroidOS::Android_5_0, "Android_5_0"},
    {AndroidOS::Android_5_1, "Android_5_1"},
    {AndroidOS::Android_6_0, "Android_6_0"},
    {AndroidOS::Android_7_0, "Android_7_0"},
    {AndroidOS::Android_7_1, "Android_7_1"},
    {AndroidOS::Android_8_0, "Android_8_0"},
    {AndroidOS::Android_8_1, "Android_8_1"},
    {AndroidOS::Android_9_0, "Android_9_0"},
    {AndroidOS::Android_10, "Android_10"},
    {AndroidOS::Android_11, "Android_11"},
    {AndroidOS::Android_12, "Android_12"},
}};

constexpr std::array<std::pair<IOSOS, const char*>, 7> kIos{{
    {IOSOS::Any, "Any"},
    {IOSOS::IOS_11, "IOS_11"},
    {IOSOS::IOS_12, "IOS_12"},
    {IOSOS::IOS_13, "IOS_13"},
    {IOSOS::IOS_14, "IOS_14"},
    {IOSOS::IOS_15, "IOS_15"},
    {IOSOS::IOS_16, "IOS_16"},
}};

}  // namespace

const char* deviceTypeName(DeviceType t) { return nameIn(kDeviceTypes, t); }
const char* androidOSName(AndroidOS os) { return nameIn(kAndroid, os); }
const char* iosOSName(IOSOS os) { return nameIn(kIos, os); }
std::optional<DeviceType> deviceTypeNamed(const std::string& name) { return valueIn(kDeviceTypes, name); }
std::optional<AndroidOS> androidOSNamed(const std::string& name) { return valueIn(kAndroid, name); }
std::optional<IOSOS> iosOSNamed(const std::string& name) { return valueIn(kIos, name); }

}  // namespace ads
