#pragma once
// The vibration motor as game code sees it: a few named presets, a steady vibration, and a
// master output switch. Platforms implement it; headless runs use RecordingHaptics.
#include <string>

namespace engine {

enum class HapticPreset { LightImpact, Success, Warning };

// "LightImpact", "Success", "Warning": the names used in reports and scenario output.
const char* presetName(HapticPreset p);

class Haptics {
 public:
  virtual ~Haptics() = default;

  // While the output is off, every play call is accepted and nothing is felt.
  virtual void setOutputEnabled(bool on) = 0;
  virtual bool outputEnabled() const = 0;
  virtual void playPreset(HapticPreset p) = 0;
  // A steady vibration: amplitude and frequency in 0..1, duration in seconds. A device that
  // cannot play one plays `fallback` instead.
  virtual void playConstant(float amplitude, float frequency, float duration, HapticPreset fallback) = 0;
};

}  // namespace engine
