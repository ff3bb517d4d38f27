#pragma once
// Runs scenarios the way `numberrun-sim scenario` does, in this process, each as one launch of
// the game: a new world, whose session flags and counters start from their launch values.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/sim/scenario.h"
#include "platform/assets/file_assets.h"

namespace test {

struct ScenarioFileRun {
  std::unique_ptr<sim::GameHost> host;  // kept, so tests can look into the world after the run
  nlohmann::json out;
};

// Runs a scenario document; `file` names it in messages. A stop time, when given, replaces the
// document's "until".
inline ScenarioFileRun runScenarioText(const std::string& doc, const std::string& file,
                                       std::optional<double> stopAt = std::nullopt) {
  ScenarioFileRun run;
  run.host = std::make_unique<sim::GameHost>(sim::HostOptions{NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  sim::Scenario sc = sim::parseScenario(doc, file, *run.host);
  if (stopAt) {
    sc.untilSeconds = *stopAt;
    sc.untilSceneReload = false;
  }
  run.out = sim::runScenario(sc, *run.host, 1.0 / 60.0);
  return run;
}

// A scenario document with the level files it names as "tests/data/..." read from this checkout,
// wherever the test runs.
inline std::string withCheckoutPaths(std::string doc) {
  const std::string rel = "\"tests/data/", full = "\"" + std::string(NUMBERRUN_TEST_DATA) + "/";
  for (size_t at = doc.find(rel); at != std::string::npos; at = doc.find(rel, at + full.size()))
    doc.replace(at, rel.size(), full);
  return doc;
}

// `path` is under tests/data (e.g. "scenarios/flow_settings.json") or absolute; its level paths
// as withCheckoutPaths reads them.
inline ScenarioFileRun runScenarioFile(const std::string& path, std::optional<double> stopAt = std::nullopt) {
  const std::string file = path.rfind('/', 0) == 0 ? path : std::string(NUMBERRUN_TEST_DATA) + "/" + path;
  auto text = platform::readFile(file);
  if (!text) throw std::runtime_error("cannot read " + file);
  return runScenarioText(withCheckoutPaths(*text), file, stopAt);
}

}  // namespace test
