/*
 * Passes a scenario's taps and drags to the world's input, answering with a message on failure and
 * an empty string otherwise.
 */
#include "app/sim/scenario.h"
#include "engine/codec.h"
#include "engine/input/input.h"
#include "engine/ui/ui_raycast.h"

namespace sim {

std::string scenarioTap(engine::World& world, const std::string& path) { return engine::tapObject(world, path); }

// The reader has checked the values; the same conversions read them here.
std::string scenarioDrag(engine::World& world, const nlohmann::json& drag) {
  // Keys left out take the given default: {"dx": 120} becomes dx 120, dy 0 and 1 frame.
  const auto part = [&drag](const char* key, const nlohmann::json& missing) {
    return drag.contains(key) ? drag[key] : missing;
  };
  try {
    world.input().scriptDrag(engine::jsonNumber(part("dx", 0)), engine::jsonNumber(part("dy", 0)),
                             engine::jsonInteger<int>(part("frames", 1)));
  } catch (const engine::FieldError& e) {
    return e.what();
  }
  return {};
}

}  // namespace sim
