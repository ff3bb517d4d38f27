#pragma once
// Haptics for a device without a motor (the desktop): each vibration the game asks for while
// the output is on becomes a visible pulse, which the front end draws at the screen's edge.
// Strength and length follow the kind: a light impact is a faint tap, success a fuller pulse, a
// warning the strongest; a steady vibration lasts its duration at its amplitude.
#include <functional>

#include "engine/haptics/haptics.h"

namespace platform {

struct HapticPulse {
  double start = -1;  // on the haptics' clock; < 0: none yet
  float duration = 0;
  float strength = 0;  // 0..1 at its peak
  engine::HapticPreset kind = engine::HapticPreset::LightImpact;
  // How long a phone's motor runs for it: a light impact is a short tap (30 ms) while its pulse
  // on screen stays long enough to be seen.
  float motorSeconds = 0;
};

class PulseHaptics : public engine::Haptics {
 public:
  // `clock` gives real seconds: a pulse plays out while the game is paused.
  explicit PulseHaptics(std::function<double()> clock) : clock_(std::move(clock)) {}

  void setOutputEnabled(bool on) override { output_ = on; }
  bool outputEnabled() const override { return output_; }
  void playPreset(engine::HapticPreset p) override;
  void playConstant(float amplitude, float frequency, float duration, engine::HapticPreset fallback) override;

  const HapticPulse& lastPulse() const { return pulse_; }
  // How strongly the pulse shows at `now`: full at its start, fading to 0 at its end.
  float strengthAt(double now) const;

 private:
  std::function<double()> clock_;
  bool output_ = true;
  HapticPulse pulse_;
};

}  // namespace platform
