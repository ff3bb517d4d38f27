#include "app/sim/scenario.h"
#include "engine/input/input.h"
#include "engine/ui/ui_raycast.h"

namespace sim {

std::string scenarioTap(engine::World& world, const std::string& path) { return engine::tapObject(world, path); }

std::string scenarioDrag(engine::World& world, const nlohmann::json& drag) {
  world.input().scriptDrag(drag.value("dx", 0.0f), drag.value("dy", 0.0f), drag.value("frames", 1));
  return {};
}

}  // namespace sim
