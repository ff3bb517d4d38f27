#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The ad, analytics, attribution and review stand-ins in scenarios: the "level" index, and the
// events, adRequests, banner, attribution and reviewRequests output keys.
void addServiceReports(SimExtensions& ext);

}  // namespace sim
