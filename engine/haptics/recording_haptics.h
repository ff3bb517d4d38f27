#pragma once
// Headless haptics: plays nothing and keeps every call, in order, with the game time it came at.
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/time.h"

namespace engine {

class RecordingHaptics : public Haptics {
 public:
  enum class Kind { Output, Preset, Constant };

  struct Call {
    Kind kind = Kind::Preset;
    bool on = false;                                   // Output: the new switch state
    HapticPreset preset = HapticPreset::LightImpact;   // Preset: the preset; Constant: the fallback
    float amplitude = 0, frequency = 0, duration = 0;  // Constant only
    bool played = false;                               // the output was on, so the player would have felt it
    bool fellBack = false;  // Constant on a device without steady vibration: the preset played
    double time = 0;        // game time of the call
  };

  // `clock` gives the game time of each call; without one every call reads time 0.
  explicit RecordingHaptics(const Time* clock = nullptr) : clock_(clock) {}

  // Whether this pretend device can play a steady vibration (true by default).
  bool supportsConstant = true;
  std::vector<Call> calls;

  void setOutputEnabled(bool on) override;
  bool outputEnabled() const override { return output_; }
  void playPreset(HapticPreset p) override;
  void playConstant(float amplitude, float frequency, float duration, HapticPreset fallback) override;

 private:
  double now() const { return clock_ ? clock_->time : 0; }
  const Time* clock_;
  bool output_ = true;
};

const char* kindName(RecordingHaptics::Kind k);

}  // namespace engine
