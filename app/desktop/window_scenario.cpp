/*
 * Runs a scenario alongside the window's frames: start reads, parses and begins it, then
 * beforeFrame plays the steps that are due until the end or a reload.
 */
#include "app/desktop/window_scenario.h"

#include <cstdio>

#include "engine/world.h"
#include "platform/assets/file_assets.h"

namespace desktop {

std::unique_ptr<WindowScenario> WindowScenario::start(const std::string& file, sim::GameHost& host,
                                                      std::function<void(const std::string&)> report) {
  std::optional<std::string> text = platform::readFile(file);
  if (!text) {
    report(file + ": cannot read the scenario file");
    return nullptr;
  }
  try {
    // The private constructor rules out make_unique. Parsing, construction and begin share one
    // try, so a standard exception from any of them becomes a report and a null result.
    std::unique_ptr<WindowScenario> s(new WindowScenario(sim::parseScenario(*text, file, host), host, report));
    s->player_.begin();
    return s;
  } catch (const std::exception& e) {
    report(e.what());
    return nullptr;
  }
}

// player_ is built from the member scenario_, not the emptied parameter, so scenario_ must stay
// declared before it.
WindowScenario::WindowScenario(sim::Scenario scenario, sim::GameHost& host,
                               std::function<void(const std::string&)> report)
    : scenario_(std::move(scenario)), player_(scenario_, host), report_(std::move(report)) {}

void WindowScenario::beforeFrame() {
  if (ended_) return;
  player_.stepsDue();
  if (!player_.reachedEnd() && !player_.stoppedByReload()) return;
  // Set before the output is built, so a failure there is reported only once too.
  ended_ = true;
  nlohmann::json out;
  try {
    out = player_.output();
  } catch (const std::exception& e) {
    report_(e.what());
    return;
  }
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", out.value("time", 0.0));
  report_(scenario_.file + ": the scenario ends at " + seconds + " s, outcome " +
          out.value("outcome", std::string("running")) + "; the game goes on");
}

}  // namespace desktop
