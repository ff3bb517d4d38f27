#pragma once
#include <iosfwd>
#include <string>

#include "app/sim/game_host.h"

namespace sim {

struct PlayOptions {
  double seconds = 40;
  double frameTime = 1.0 / 60.0;
  bool tapStart = true;  // tap the start button a second into the gameplay scene, as a player would
};

// Runs the game from its first scene and tells what happened: scene loads, the console, and
// once the run is started, each change of the runner's number.
int playHeadless(GameHost& host, const PlayOptions& options, std::ostream& out);

}  // namespace sim
