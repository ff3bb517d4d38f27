#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The track's parts of a scenario: the "haptics" output (every call the recording haptics got),
// and the "hapticsConstant" platform option (whether the pretend device can play a steady
// vibration).
void addHapticsReport(SimExtensions& ext);

}  // namespace sim
