#pragma once
// One scripted session: set up the store and the stand-ins, run steps at game times, stop at a
// time or a scene reload, and report what happened as one JSON document.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/game_host.h"

namespace sim {

// A scenario that cannot run; the message names the file and the place.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScenarioStep {
  double at = 0;
  std::string place;  // "steps[3]", for messages
  nlohmann::json body;
};

struct Scenario {
  std::string file;
  std::uint64_t seed = 1;
  nlohmann::json scene;  // name or build index; null means the gameplay scene
  nlohmann::json level;  // null when the stored level is played
  nlohmann::json prefs = nlohmann::json::object();
  nlohmann::json platform = nlohmann::json::object();
  nlohmann::json device;            // null: the host's device
  std::vector<ScenarioStep> steps;  // in time order, file order for equal times
  double untilSeconds = 60;
  bool untilSceneReload = false;
  std::vector<std::string> dump;
  std::vector<double> sampleTimes;  // in order
  std::vector<std::string> samplePaths;
};

// Parses the text; checks every key, operation and field name against the host's types.
Scenario parseScenario(const std::string& text, const std::string& file, GameHost& host);
// The "sample" key: the dump paths and the game times to read them at. Needs `untilSeconds`.
void parseSample(const nlohmann::json& doc, Scenario& scenario, GameHost& host);
nlohmann::json runScenario(const Scenario& scenario, GameHost& host, double frameTime);
// The set-up of a run without its frames: seed, prefs, stand-ins, level, and the first scene.
void startScenario(const Scenario& scenario, GameHost& host);

// The menu's start button, which every headless run taps to begin the run.
inline constexpr const char* kStartButton = "Canvas/MainMenu/Start";

// Input steps; they return an error message or empty.
std::string scenarioTap(engine::World& world, const std::string& path);
std::string scenarioDrag(engine::World& world, const nlohmann::json& drag);

}  // namespace sim
