/*
 * Turns switch and play calls into Call records stamped with the game time and appended to
 * `calls`. Plays made while the output is off are recorded too, with `played` false, so the list
 * shows what was asked for as well as what was felt.
 */
#include "engine/haptics/recording_haptics.h"

namespace engine {

const char* presetName(HapticPreset p) {
  switch (p) {
    case HapticPreset::LightImpact:
      return "LightImpact";
    case HapticPreset::Success:
      return "Success";
    case HapticPreset::Warning:
      return "Warning";
  }
  return "?";
}

const char* kindName(RecordingHaptics::Kind k) {
  switch (k) {
    case RecordingHaptics::Kind::Output:
      return "output";
    case RecordingHaptics::Kind::Preset:
      return "preset";
    case RecordingHaptics::Kind::Constant:
      return "constant";
  }
  return "?";
}

void RecordingHaptics::setOutputEnabled(bool on) {
  output_ = on;
  Call c;
  c.kind = Kind::Output;
  c.on = on;
  c.time = now();
  calls.push_back(c);
}

void RecordingHaptics::playPreset(HapticPreset p) {
  Call c;
  c.kind = Kind::Preset;
  c.preset = p;
  c.played = output_;
  c.time = now();
  calls.push_back(c);
}

void RecordingHaptics::playConstant(float amplitude, float frequency, float duration, HapticPreset fallback) {
  Call c;
  c.kind = Kind::Constant;
  c.preset = fallback;
  c.amplitude = amplitude;
  c.frequency = frequency;
  c.duration = duration;
  c.played = output_;
  // Independent of the output switch: with the output off and no steady vibration, `played` is
  // false and `fellBack` true.
  c.fellBack = !supportsConstant;
  c.time = now();
  calls.push_back(c);
}

}  // namespace engine
