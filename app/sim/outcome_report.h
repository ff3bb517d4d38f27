#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The run's "outcome": "complete" once the level was completed, "fail" when the run failed and
// was not revived (a replay reload keeps it), otherwise "running".
void addOutcomeReport(SimExtensions& ext);

}  // namespace sim
