#pragma once
#include "app/sim/game_host.h"

namespace sim {

// "logAt": the console lines with the game time of the frame (or step) that wrote them; lines
// written while the first scene loaded read 0.
void addLogReport(SimExtensions& ext);

}  // namespace sim
