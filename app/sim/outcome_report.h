#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The run's "outcome": "complete" once a level was completed (the store's "CurrentLevel" went
// up during a frame); "fail" when the run failed and was not revived (a replay reload keeps it);
// otherwise "running". A successful revive takes a fail back to "running".
void addOutcomeReport(SimExtensions& ext);

}  // namespace sim
