#include <algorithm>
#include <string>

#include "app/sim/scenario.h"
#include "engine/json_text.h"
#include "game/manager/game_manager.h"
#include "tests/fuzz/fuzz_entries.h"

namespace fuzz {

// Long enough for the start scene to load and the first steps to run.
constexpr double kRunSeconds = 0.1;

int scenario(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  try {
    sim::Scenario sc = sim::parseScenario(text, "fuzz.json", host);
    sc.untilSeconds = std::min(sc.untilSeconds, kRunSeconds);
    for (auto& step : sc.steps) step.at = std::min(step.at, kRunSeconds);
    engine::writeJson(sim::runScenario(sc, host, 1.0 / 60.0), 2);
  } catch (const sim::ScenarioError&) {
    // refused with a message: what the reader is for
  }
  return 0;
}

}  // namespace fuzz
