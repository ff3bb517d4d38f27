// The headless haptics double: what it records and when.
#include "engine/haptics/recording_haptics.h"

#include <gtest/gtest.h>

#include "engine/haptics/haptics_service.h"
#include "engine/world.h"

namespace {

using engine::HapticPreset;
using Kind = engine::RecordingHaptics::Kind;

// The calls are made in one run and checked afterwards by index: preset, output off, preset,
// output on, constant. Setting supportsConstant is no call and takes no index.
TEST(RecordingHaptics, KeepsEveryCallInOrderWithWhetherItWasFelt) {
  engine::World world;
  engine::Haptics& h = engine::hapticsOf(world);
  EXPECT_EQ(&h, &engine::hapticsOf(world));  // installed once
  auto* rec = engine::recordingHapticsOf(world);
  ASSERT_NE(rec, nullptr);
  // Moves the clock on first, so the time stamp checked below is compared with a running world's
  // time.
  world.runFrame(0.5);
  h.playPreset(HapticPreset::Success);
  h.setOutputEnabled(false);
  h.playPreset(HapticPreset::Warning);
  rec->supportsConstant = false;
  h.setOutputEnabled(true);
  h.playConstant(0.05f, 1.0f, 0.8f, HapticPreset::LightImpact);

  ASSERT_EQ(rec->calls.size(), 5u);
  EXPECT_EQ(rec->calls[0].kind, Kind::Preset);
  EXPECT_TRUE(rec->calls[0].played);
  EXPECT_DOUBLE_EQ(rec->calls[0].time, world.time().time);
  EXPECT_EQ(rec->calls[1].kind, Kind::Output);
  EXPECT_FALSE(rec->calls[1].on);
  EXPECT_EQ(rec->calls[2].preset, HapticPreset::Warning);
  // A call made while the output is off is still recorded, only marked as not played.
  EXPECT_FALSE(rec->calls[2].played);
  const auto& c = rec->calls[4];
  EXPECT_EQ(c.kind, Kind::Constant);
  // Without support for constant haptics the call falls back to the preset passed with it, and the
  // record keeps the requested amplitude, frequency and duration as well.
  EXPECT_TRUE(c.fellBack);
  EXPECT_EQ(c.preset, HapticPreset::LightImpact);
  EXPECT_FLOAT_EQ(c.amplitude, 0.05f);
  EXPECT_FLOAT_EQ(c.frequency, 1.0f);
  EXPECT_FLOAT_EQ(c.duration, 0.8f);
  EXPECT_STREQ(engine::presetName(HapticPreset::Success), "Success");
  EXPECT_STREQ(engine::kindName(Kind::Constant), "constant");
}

TEST(RecordingHaptics, APlatformHapticsIsUsedInsteadOfTheDouble) {
  struct Silent : engine::Haptics {
    int presets = 0;
    void setOutputEnabled(bool) override {}
    bool outputEnabled() const override { return true; }
    void playPreset(HapticPreset) override { ++presets; }
    void playConstant(float, float, float, HapticPreset) override {}
  };
  engine::World world;
  auto device = std::make_shared<Silent>();
  // Set before the first hapticsOf call, which otherwise installs the recorder. With another
  // implementation in place, recordingHapticsOf returns null.
  world.services().set<engine::Haptics>(device);
  engine::hapticsOf(world).playPreset(HapticPreset::LightImpact);
  EXPECT_EQ(device->presets, 1);
  EXPECT_EQ(engine::recordingHapticsOf(world), nullptr);
}

}  // namespace
