#pragma once
#include "app/sim/game_host.h"

namespace sim {

// The ad, analytics, attribution and review stand-ins in scenarios: the "level" index, and the
// events, adRequests, banner, attribution, reviewRequests and analytics output keys, and the
// analytics service's platform option.
void addServiceReports(SimExtensions& ext);

}  // namespace sim
