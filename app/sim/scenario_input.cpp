#include "app/sim/scenario.h"

namespace sim {

std::string scenarioTap(engine::World&, const std::string& path) { return "taps are not available yet"; }
std::string scenarioDrag(engine::World&, const nlohmann::json&) { return "drags are not available yet"; }

}  // namespace sim
