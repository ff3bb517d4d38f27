/*
 * Turns each request into a HapticPulse stamped with the clock, from which strengthAt works out
 * the fade at a given time. One pulse is kept, so a new request replaces one still fading, and
 * requests made while the output is off change nothing.
 */
#include "platform/haptics/pulse_haptics.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kShortest = 0.08f, kLongest = 2.0f;
constexpr float kLightTap = 0.03f;

HapticPulse presetPulse(engine::HapticPreset p) {
  switch (p) {
    case engine::HapticPreset::LightImpact:
      return {0, 0.15f, 0.45f, p, kLightTap};
    case engine::HapticPreset::Success:
      return {0, 0.3f, 0.8f, p, 0.3f};
    case engine::HapticPreset::Warning:
      return {0, 0.35f, 1.0f, p, 0.35f};
  }
  return {0, 0.15f, 0.45f, p, kLightTap};
}

}  // namespace

void PulseHaptics::playPreset(engine::HapticPreset p) {
  if (!output_) return;
  pulse_ = presetPulse(p);
  // The preset's start of 0 is a placeholder; unstamped, the pulse would be timed from the clock's
  // zero.
  pulse_.start = clock_();
}

void PulseHaptics::playConstant(float amplitude, float, float duration, engine::HapticPreset fallback) {
  if (!output_) return;
  // A value the game computed badly (NaN, negative) still gives a short, visible pulse.
  float a = std::isfinite(amplitude) ? std::clamp(amplitude, 0.f, 1.f) : 0.5f;
  float d = std::isfinite(duration) ? std::clamp(duration, kShortest, kLongest) : kShortest;
  // Amplitude maps onto 0.3 to 1, so 0 still shows and 0.5 gives 0.65.
  pulse_ = {clock_(), d, 0.3f + 0.7f * a, fallback, d};
}

float PulseHaptics::strengthAt(double now) const {
  if (pulse_.start < 0 || pulse_.duration <= 0) return 0;
  double t = (now - pulse_.start) / pulse_.duration;
  if (t < 0 || t >= 1) return 0;
  float fade = static_cast<float>(1 - t);
  // Squaring makes the fade fall quickly at first: a Success pulse of 0.8 is down to 0.2 halfway
  // through.
  return pulse_.strength * fade * fade;
}

}  // namespace platform
