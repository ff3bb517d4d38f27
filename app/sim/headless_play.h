#pragma once
#include <iosfwd>
#include <string>

#include "app/sim/game_host.h"

namespace sim {

// Runs the game from its first scene with nobody at the controls and tells what happened.
int playHeadless(GameHost& host, double seconds, double frameTime, std::ostream& out);

}  // namespace sim
