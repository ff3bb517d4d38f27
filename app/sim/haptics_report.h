#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The track's parts of a scenario: the "haptics" output (every call the recording haptics got),
// the "hapticsConstant" platform option (whether the pretend device can play a steady
// vibration), and "level" given as a level file path or an inline level document, played in
// place of the stored level's object (level indexes go on to the earlier handler).
void addHapticsReport(SimExtensions& ext);

}  // namespace sim
