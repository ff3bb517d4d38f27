#pragma once
// Haptics in a browser page: each vibration the game asks for shows as the same edge pulse the
// window draws and, where the browser offers navigator.vibrate (phones), runs the motor for the
// pulse's length.
#include "platform/haptics/pulse_haptics.h"

namespace platform {

class VibrateHaptics : public PulseHaptics {
 public:
  using PulseHaptics::PulseHaptics;

  void playPreset(engine::HapticPreset p) override;
  void playConstant(float amplitude, float frequency, float duration, engine::HapticPreset fallback) override;

 private:
  void vibrate();
};

}  // namespace platform
