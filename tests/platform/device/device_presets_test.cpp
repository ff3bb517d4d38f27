// The pretend phones: the presets, one fact by KEY=VALUE, and a block that is taken whole or not
// at all.
#include "platform/device/device_presets.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

// rfind(text, 0) == 0 asks whether the string starts with text, and the space after the number
// keeps "10" from matching a longer number. Preset names are matched with their case, so "Low-End"
// finds nothing.
TEST(DevicePreset, PhonesForTheProfilesThresholds) {
  auto low = platform::devicePreset("low-end");
  ASSERT_TRUE(low);
  EXPECT_EQ(low->operatingSystem.rfind("Android OS 10 ", 0), 0u);
  EXPECT_EQ(low->systemMemoryMB, 1536);
  auto recent = platform::devicePreset("recent");
  ASSERT_TRUE(recent);
  EXPECT_EQ(recent->operatingSystem.rfind("Android OS 12 ", 0), 0u);
  EXPECT_EQ(recent->systemMemoryMB, 8192);
  EXPECT_TRUE(platform::devicePreset("tablet"));
  EXPECT_FALSE(platform::devicePreset("Low-End"));
}

// An argument without "=" names a preset. It brings its own memory size, but the screen stays 540
// by 960 as set before the call.
TEST(DevicePreset, KeepsTheWindowsScreen) {
  engine::DeviceFacts facts;
  facts.screenWidth = 540;
  facts.screenHeight = 960;
  EXPECT_EQ(platform::applyDeviceArgument(facts, "tablet"), "");
  EXPECT_EQ(facts.screenWidth, 540);
  EXPECT_EQ(facts.screenHeight, 960);
  EXPECT_EQ(facts.systemMemoryMB, 4096);
}

struct ArgCase {
  const char* name;
  const char* arg;
  bool taken;
};
// Battery takes 0.15 and the unknown mark -1 but not 1.01, while memory has no such mark, so its
// -1 is refused. 99999999999 does not fit a 32-bit int, and nan needs care because comparisons
// such as nan < 0 and nan > 1 are both false.
const ArgCase kArgs[] = {
    {"Os", "os=Android OS 11 / API-30", true},
    {"Model", "model=Vivo 2007", true},
    {"Memory", "systemMemory=1536", true},
    {"GraphicsMemory", "graphicsMemory=0", true},
    {"Battery", "battery=0.15", true},
    {"UnknownBattery", "battery=-1", true},
    {"BatteryAboveFull", "battery=1.01", false},
    {"NegativeMemory", "systemMemory=-1", false},
    {"HugeMemory", "systemMemory=99999999999", false},
    {"MemoryNotANumber", "systemMemory=big", false},
    {"NotFinite", "battery=nan", false},
    {"UnknownKey", "cpu=8", false},
    {"UnknownPreset", "budget", false},
};
class DeviceArgument : public testing::TestWithParam<ArgCase> {};
TEST_P(DeviceArgument, IsTakenOrLeavesTheFactsAsTheyWere) {
  engine::DeviceFacts facts;
  const engine::DeviceFacts before = facts;
  // An empty answer means the argument was taken; otherwise it is the reason for refusing, printed
  // if the case fails.
  const std::string why = platform::applyDeviceArgument(facts, GetParam().arg);
  EXPECT_EQ(why.empty(), GetParam().taken) << why;
  if (!GetParam().taken) {
    EXPECT_EQ(platform::deviceFactsJson(facts), platform::deviceFactsJson(before));
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, DeviceArgument, testing::ValuesIn(kArgs), test::ByName());

TEST(DeviceBlock, AppliesThePresetThenTheKeysOrNothing) {
  engine::DeviceFacts facts;
  // The battery must end at 0.1 whatever level the preset carries, so the keys go on after it.
  EXPECT_EQ(platform::applyDeviceBlock(facts, {{"preset", "low-end"}, {"battery", 0.1}}), "");
  EXPECT_EQ(facts.systemMemoryMB, 1536);
  EXPECT_FLOAT_EQ(facts.batteryLevel, 0.1f);
  const engine::DeviceFacts before = facts;
  // The preset alone would be accepted; only the battery of 7 is out of range. Writing the preset
  // straight into facts before checking the keys would leave half a block behind.
  EXPECT_NE(platform::applyDeviceBlock(facts, {{"preset", "recent"}, {"battery", 7}}), "");
  EXPECT_EQ(platform::deviceFactsJson(facts), platform::deviceFactsJson(before)) << "a refused block changes nothing";
}

}  // namespace
