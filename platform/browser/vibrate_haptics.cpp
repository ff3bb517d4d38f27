#include "platform/browser/vibrate_haptics.h"

#include <emscripten.h>

#include <cmath>

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
// Desktop browsers and iOS have no navigator.vibrate; a page without user activation may be refused.
EM_JS(void, nr_vibrate, (int ms), {
  if (navigator.vibrate) {
    try {
      navigator.vibrate(ms);
    } catch (e) {
    }
  }
});

namespace platform {

void VibrateHaptics::playPreset(engine::HapticPreset p) {
  PulseHaptics::playPreset(p);
  vibrate();
}

void VibrateHaptics::playConstant(float amplitude, float frequency, float duration, engine::HapticPreset fallback) {
  PulseHaptics::playConstant(amplitude, frequency, duration, fallback);
  vibrate();
}

// The pulse already holds the motor's length: what the game asked for, bounded to what a motor should run.
void VibrateHaptics::vibrate() {
  if (!outputEnabled()) return;
  nr_vibrate(static_cast<int>(std::lround(lastPulse().motorSeconds * 1000)));
}

}  // namespace platform
// clang-format on
