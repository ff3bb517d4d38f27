// The device profile's documents: what a text reads as, what it keeps when parts are bad, and
// that the wire form written from a profile reads back as the same profile.
#include "ads/device_profile_wire.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using nlohmann::json;

// Reading takes two calls that share one problems list: readDeviceSettingsJson turns the text into
// the wire form and toDeviceSettings turns that into the profile. An absent key is filled from the
// defaults and is no problem, so the list must still be empty after both calls.
TEST(ProfileWire, MissingKeysTakeTheReceivingDefaults) {
  ads::WireProblems problems;
  auto wire =
      ads::readDeviceSettingsJson(R"({"androidSettings": [{"os": "Android_10", "deviceHardware": {}}]})", problems);
  ASSERT_TRUE(wire);
  ads::DeviceSettings s = ads::toDeviceSettings(*wire, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.platform, ads::DeviceType::Android);
  ASSERT_EQ(s.androidSettings.size(), 1u);
  const auto& h = s.androidSettings[0].deviceHardware;
  EXPECT_EQ(s.androidSettings[0].os, ads::AndroidOS::Android_10);
  EXPECT_EQ(h.threshold_SystemMemory, 2048);
  EXPECT_EQ(h.threshold_GraphicsMemory, 512);
  EXPECT_EQ(h.threshold_BatteryLevel, 20) << "the entry's default battery threshold replaces the hardware's";
  EXPECT_FALSE(h.onLowMemorySettings.lowEndDevice);
  EXPECT_TRUE(s.allDevicesSettings.banner);
  EXPECT_EQ(s.allDevicesSettings.AdDelay, 5);
}

// Both places may carry a battery threshold, and the entry's own wins: 90 inside deviceHardware
// and 35 beside it give 35. A profile text that sets the value only inside the hardware would
// therefore get the entry's default instead.
TEST(ProfileWire, TheEntrysBatteryThresholdReplacesTheOneInItsHardware) {
  ads::WireProblems problems;
  auto wire = ads::readDeviceSettingsJson(
      R"({"androidSettings": [{"os": "Any", "deviceHardware": {"threshold_BatteryLevel": 90},
                               "threshold_BatteryLevel": 35}]})",
      problems);
  ASSERT_TRUE(wire);
  EXPECT_EQ(ads::toDeviceSettings(*wire, problems).androidSettings.at(0).deviceHardware.threshold_BatteryLevel, 35);
}

// The full circle: profile to text, text to wire form, wire form to profile. Because the entry's
// battery threshold replaces the hardware's on reading, the 42 set below survives only if the
// writer puts it out at entry level.
TEST(ProfileWire, AProfileWrittenOutReadsBackTheSame) {
  ads::DeviceSettings s;
  s.platform = ads::DeviceType::Ios;
  ads::AndroidDevice a;
  a.os = ads::AndroidOS::Android_8_1;
  // The braces fill the hardware by position, with numbers away from the defaults of 2048, 512 and
  // 20, so a value lost on the way cannot pass as a default. Reordering the struct's integer
  // fields would change which threshold gets which number without a compile error.
  a.deviceHardware = {1000, {true, false}, 300, {false, true}, 42, {true, true}};
  s.androidSettings = {a};
  ads::IOSDevice i;
  i.os = ads::IOSOS::IOS_15;
  s.iosSettings = {i};
  s.limitadsettings.AdDelay = 77;
  s.limitadsettings.AdmobAppOpenAd = false;
  s.lowMemorySettings.staticAd = false;
  const std::string text = ads::deviceSettingsText(s);
  EXPECT_NE(text.find("\"Android_8_1\""), std::string::npos) << "enumerations are written by name: " << text;
  EXPECT_NE(text.find("\"Ios\""), std::string::npos);
  ads::WireProblems problems;
  auto wire = ads::readDeviceSettingsJson(text, problems);
  ASSERT_TRUE(wire);
  ads::DeviceSettings back = ads::toDeviceSettings(*wire, problems);
  EXPECT_TRUE(problems.empty());
  // Comparing the wire forms covers all that the text can carry in one check, with no field list
  // to keep up to date here.
  EXPECT_EQ(ads::deviceSettingsWire(back), ads::deviceSettingsWire(s));
}

// When the text as a whole is refused, read is false, place is empty and no entries are expected.
// Otherwise place is the path to the bad value, with array positions in brackets.
struct BadCase {
  const char* name;
  const char* text;
  bool read;          // whether anything was read
  const char* place;  // the first problem's place
  size_t androidEntries;
};

// An entry is dropped only when its os is unknown or it is no object. A bad number inside an entry
// leaves the entry in, as with 1e20 for the memory, which is more than an int holds. Places count
// positions in the text, before anything is dropped: of Android_99 and Android_11 the first is
// named as index 0 and one entry is left.
const BadCase kBad[] = {
    {"NotJson", "{\"platform\": ", false, "", 0},
    {"NotAnObject", "[1, 2]", false, "", 0},
    {"NestedTooDeep", "{\"a\": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]}", false, "", 0},
    {"UnknownPlatform", R"({"platform": "Symbian", "androidSettings": [{"os": "Any"}]})", true, "platform", 1},
    {"UnknownOSLeavesTheEntryOut", R"({"androidSettings": [{"os": "Android_99"}, {"os": "Android_11"}]})", true,
     "androidSettings[0].os", 1},
    {"MemoryOutOfRange", R"({"androidSettings": [{"os": "Any", "deviceHardware": {"threshold_SystemMemory": 1e20}}]})",
     true, "androidSettings[0].deviceHardware.threshold_SystemMemory", 1},
    {"NegativeBattery", R"({"androidSettings": [{"os": "Any", "threshold_BatteryLevel": -5}]})", true,
     "androidSettings[0].threshold_BatteryLevel", 1},
    {"FractionalDelay", R"({"allDevicesSettings": {"AdDelay": 2.5}})", true, "allDevicesSettings.AdDelay", 0},
    {"SwitchNotABoolean", R"({"lowEndDeviceSettings": {"banner": "no"}})", true, "lowEndDeviceSettings.banner", 0},
    {"EntryNotAnObject", R"({"androidSettings": [7, {"os": "Any"}]})", true, "androidSettings[0]", 1},
    {"EntriesNotAnArray", R"({"androidSettings": {"os": "Any"}})", true, "androidSettings", 0},
};

class BadProfile : public testing::TestWithParam<BadCase> {};

TEST_P(BadProfile, NamesThePlaceAndKeepsTheRest) {
  const BadCase& c = GetParam();
  ads::WireProblems problems;
  auto wire = ads::readDeviceSettingsJson(c.text, problems);
  ASSERT_EQ(wire.has_value(), c.read);
  // Stays a default profile when nothing was read, so the checks on the defaults at the end hold
  // for the refused texts as well.
  ads::DeviceSettings s;
  if (wire) s = ads::toDeviceSettings(*wire, problems);
  ASSERT_FALSE(problems.empty());
  // Only the first problem's place is compared, so a case may report further ones after it.
  EXPECT_EQ(problems.front().place, c.place);
  EXPECT_EQ(s.androidSettings.size(), c.androidEntries);
  const std::string message = ads::problemMessage("Device_Settings", problems);
  // Searching backwards from position 0 can match only at the start, which makes this a test for
  // the prefix.
  EXPECT_EQ(message.rfind("Device_Settings: ", 0), 0u) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
  // The value that was refused keeps its default.
  EXPECT_EQ(s.allDevicesSettings.AdDelay, 5);
  EXPECT_TRUE(s.lowEndDeviceSettings.banner);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadProfile, testing::ValuesIn(kBad), test::ByName());

// Three values have the wrong type: platform, banner and native. The message spells out the first
// with the value it got and only counts the other two. The reading step alone finds them;
// toDeviceSettings is not called.
TEST(ProfileWire, SeveralProblemsMakeOneLine) {
  ads::WireProblems problems;
  auto wire =
      ads::readDeviceSettingsJson(R"({"platform": 3, "allDevicesSettings": {"banner": 1, "native": 0}})", problems);
  ASSERT_TRUE(wire);
  EXPECT_EQ(ads::problemMessage("Device_Settings", problems),
            "Device_Settings: platform: expected a string, got 3 (and 2 more problems)");
}

// A bad element is skipped and the good ones keep their order: the 5 at index 1 goes and the two
// names around it become neighbours.
TEST(LowEndDevicesWire, ReadsTheModelNames) {
  ads::WireProblems problems;
  auto list = ads::readLowEndDevicesJson(R"({"Devices": ["Vivo 2007", 5, "OPPO CPH1853"]})", problems);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Devices, (std::vector<std::string>{"Vivo 2007", "OPPO CPH1853"}));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].place, "Devices[1]");
  // Emptied so that the count below belongs to the second text alone.
  problems.clear();
  EXPECT_FALSE(ads::readLowEndDevicesJson("nope", problems));
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
