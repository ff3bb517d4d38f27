#pragma once
// A scenario file played in the window: its store keys, stand-ins and level set up, its start
// scene loaded, and its steps (taps, drags, calls, sets, store keys, stand-in changes) run at
// their game times by the same player numberrun-sim uses. The window goes on after the
// scenario's end, which it reports once with the run's outcome.
#include <functional>
#include <memory>
#include <string>

#include "app/sim/scenario.h"
#include "app/sim/scenario_player.h"

namespace desktop {

class WindowScenario {
 public:
  // Reads, checks and begins the file; null (with the reason reported) when it cannot run.
  static std::unique_ptr<WindowScenario> start(const std::string& file, sim::GameHost& host,
                                               std::function<void(const std::string&)> report);
  // Before each frame of the game.
  void beforeFrame();

 private:
  WindowScenario(sim::Scenario scenario, sim::GameHost& host, std::function<void(const std::string&)> report);

  sim::Scenario scenario_;
  sim::ScenarioPlayer player_;
  std::function<void(const std::string&)> report_;
  bool ended_ = false;
};

}  // namespace desktop
