#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The scenario's "level" given as a level file path or an inline level document, played in place
// of the stored level's object on every load of the gameplay scene (level indexes go on to the
// earlier handler).
void addLevelOption(SimExtensions& ext);

}  // namespace sim
