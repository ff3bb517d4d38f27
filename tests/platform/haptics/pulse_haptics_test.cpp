// Vibrations shown as pulses: what the player would feel becomes visible, nothing when the
// output is off, and a pulse always ends.
#include "platform/haptics/pulse_haptics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

using engine::HapticPreset;

// The clock is a plain variable, declared before h because the function given to h reads it. It
// stands still in these tests; they look ahead by passing later times to strengthAt().
struct PulseHapticsTest : testing::Test {
  double now = 10;
  PulseHaptics h{[this] { return now; }};
};

TEST_F(PulseHapticsTest, NothingShowsBeforeAnyVibrationOrWhileTheOutputIsOff) {
  EXPECT_EQ(h.strengthAt(now), 0);
  h.setOutputEnabled(false);
  h.playPreset(HapticPreset::Warning);
  h.playConstant(1, 1, 1, HapticPreset::Success);
  EXPECT_EQ(h.strengthAt(now), 0);
  EXPECT_FALSE(h.outputEnabled());
}

TEST_F(PulseHapticsTest, APresetFadesFromItsStrengthToNothing) {
  h.playPreset(HapticPreset::Success);
  const HapticPulse& p = h.lastPulse();
  EXPECT_EQ(p.kind, HapticPreset::Success);
  EXPECT_FLOAT_EQ(h.strengthAt(now), p.strength);
  float mid = h.strengthAt(now + p.duration / 2);
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, p.strength);
  // The end is exclusive: full strength at the start, exactly 0 once the duration has passed, and
  // 0 for a time before the start.
  EXPECT_EQ(h.strengthAt(now + p.duration), 0);
  EXPECT_EQ(h.strengthAt(now - 0.01), 0);
}

// Each kind is read at the moment it starts, before any fading, so the numbers compare the
// strengths alone.
TEST_F(PulseHapticsTest, StrongerKindsShowStronger) {
  float s[3];
  HapticPreset kinds[3] = {HapticPreset::LightImpact, HapticPreset::Success, HapticPreset::Warning};
  for (int i = 0; i < 3; ++i) {
    h.playPreset(kinds[i]);
    s[i] = h.strengthAt(now);
  }
  EXPECT_LT(s[0], s[1]);
  EXPECT_LT(s[1], s[2]);
  EXPECT_LE(s[2], 1);
}

TEST_F(PulseHapticsTest, ASteadyVibrationLastsItsDurationAndBadValuesStillEnd) {
  h.playConstant(0.5f, 0.2f, 0.6f, HapticPreset::Warning);
  EXPECT_FLOAT_EQ(h.lastPulse().duration, 0.6f);
  EXPECT_GT(h.strengthAt(now + 0.5), 0);
  // Each bad value goes in both as the first argument and as the duration. NaN fails every
  // comparison, so the range checks catch it too.
  for (float bad : {NAN, -1.f, INFINITY, 1e9f}) {
    h.playConstant(bad, 0, bad, HapticPreset::LightImpact);
    float d = h.lastPulse().duration;
    EXPECT_GT(d, 0) << bad;
    EXPECT_LE(d, 2) << bad;
    float s = h.strengthAt(now);
    EXPECT_TRUE(s > 0 && s <= 1) << bad;
    // Just past the 2 seconds that the check above allows as the longest duration.
    EXPECT_EQ(h.strengthAt(now + 2.01), 0) << bad;
  }
}

// A phone's motor: a light impact (every gate and pick-up) is a short tap, the fuller kinds run
// as long as they show, and a steady vibration runs its own length.
TEST_F(PulseHapticsTest, TheMotorRunsShortForALightTapAndTheAskedLengthOtherwise) {
  struct Case {
    HapticPreset kind;
    float atLeast, atMost;
  };
  for (Case c : {Case{HapticPreset::LightImpact, 0.02f, 0.04f}, Case{HapticPreset::Success, 0.1f, 0.5f},
                 Case{HapticPreset::Warning, 0.1f, 0.5f}}) {
    h.playPreset(c.kind);
    EXPECT_GE(h.lastPulse().motorSeconds, c.atLeast) << engine::presetName(c.kind);
    EXPECT_LE(h.lastPulse().motorSeconds, c.atMost) << engine::presetName(c.kind);
    EXPECT_GE(h.lastPulse().duration, h.lastPulse().motorSeconds) << "shown at least as long as it is felt";
  }
  h.playConstant(0.05f, 1.0f, 0.8f, HapticPreset::LightImpact);
  EXPECT_FLOAT_EQ(h.lastPulse().motorSeconds, 0.8f);
}

}  // namespace
}  // namespace platform
