/*
 * Plays a parsed Scenario against a host. begin() prepares the world and loads the first scene;
 * then the caller alternates stepsDue() with frames, tests reachedEnd() before a frame and
 * stoppedByReload() after it, and takes output() at the end, as runScenario does. Runner holds
 * what these calls share: cursors into the sorted steps and sample times, and the samples and
 * return values gathered so far. Bad set-up or an unreadable sample or dump path throws
 * ScenarioError, while a step that misses its target becomes a log warning and the run goes on.
 */
#include "app/sim/scenario.h"
#include "app/sim/scenario_player.h"
#include "engine/engine.h"
#include "engine/field_path.h"
#include "engine/store/settings_store.h"
#include "services/ad_platform.h"
#include "services/service_of.h"

namespace sim {

namespace {
// Absorbs rounding in the game time: ten additions of 0.1 give 0.9999999999999999, which must
// still count as 1.
constexpr double kEpsilon = 1e-9;
}  // namespace

// Built as an aggregate from the scenario and the host. `w` is initialised from `host`, so it has
// to stay declared after it.
struct ScenarioPlayer::Runner {
  const Scenario& sc;
  GameHost& host;
  engine::World& w = host.world();
  size_t next = 0, nextSample = 0, initialLoads = 0;

  void note(const ScenarioStep& step, const std::string& msg) {
    w.log().warning("scenario: " + step.place + ": " + msg);
  }

  void platform(const nlohmann::json& options) {
    for (auto it = options.begin(); it != options.end(); ++it) {
      // Parsing has checked the names, and at() would throw on an unknown one rather than add an
      // empty handler. Options before a failing one have already been applied.
      std::string err = host.extensions().platformOptions.at(it.key())(w, it.value());
      if (!err.empty()) throw ScenarioError(sc.file + ": platform." + it.key() + ": " + err);
    }
  }

  void call(const ScenarioStep& step) {
    std::string name = step.body["call"].get<std::string>();
    size_t dot = name.find('.');
    const engine::TypeInfo* type = w.types().find(name.substr(0, dot));
    // Asks with false first and with true only when that finds nothing, so a match from the
    // narrower search is preferred.
    engine::Component* target = w.findObjectOfType(*type, false);
    if (!target) target = w.findObjectOfType(*type, true);
    if (!target) {
      note(step, "no " + type->name + " in the scene for " + name);
      return;
    }
    // Without "args" the operation is handed a JSON null.
    nlohmann::json args = step.body.contains("args") ? step.body["args"] : nlohmann::json();
    nlohmann::json returned;
    engine::guarded(w.log(), name, [&] { returned = target->callOperation(name.substr(dot + 1), args); });
    // Keyed by the step's index in the file ("steps[3]" -> "3"); steps run sorted by time.
    const size_t open = step.place.find('['), close = step.place.find(']');
    // If no bracketed index is found, the whole place string becomes the key.
    returns[open != std::string::npos && close > open ? step.place.substr(open + 1, close - open - 1) : step.place] =
        returned;
  }

  nlohmann::json returns = nlohmann::json::object();  // each call step's value, by the step's index

  // The order within one step is fixed, whatever the order in the file: prefs, platform, set,
  // call, tap, drag. A call therefore sees the settings and fields written by its own step.
  void run(const ScenarioStep& step) {
    const auto& b = step.body;
    if (b.contains("prefs")) engine::applyJsonToStore(w.store(), b["prefs"]);
    if (b.contains("platform")) platform(b["platform"]);
    if (b.contains("set"))
      for (auto it = b["set"].begin(); it != b["set"].end(); ++it) {
        // Caught per field, so one failed write does not stop the others. Fields are written in
        // key order, not file order.
        try {
          engine::writeFieldPath(w, it.key(), it.value());
        } catch (const std::invalid_argument& e) {
          note(step, e.what());
        }
      }
    if (b.contains("call")) call(step);
    if (b.contains("tap")) {
      std::string err = scenarioTap(w, b["tap"].get<std::string>());
      if (!err.empty()) note(step, err);
    }
    if (b.contains("drag")) {
      std::string err = scenarioDrag(w, b["drag"]);
      if (!err.empty()) note(step, err);
    }
  }

  // readScenario has already checked the index against the build list, so it is used here without
  // a range test. A null scene falls through to the gameplay scene.
  std::string startScene() const {
    if (sc.scene.is_string()) return sc.scene.get<std::string>();
    if (sc.scene.is_number_integer()) return w.buildList()[static_cast<size_t>(sc.scene.get<int>())];
    return host.gameplayScene();
  }

  nlohmann::json samples = nlohmann::json::array();

  // `time` is the time asked for, not the moment of reading, which may be up to a frame later.
  void sample(double time) {
    nlohmann::json values = nlohmann::json::object();
    for (size_t i = 0; i < sc.samplePaths.size(); ++i) {
      try {
        values[sc.samplePaths[i]] = engine::readFieldPath(w, sc.samplePaths[i]);
      } catch (const std::invalid_argument& e) {
        throw ScenarioError(sc.file + ": sample.paths[" + std::to_string(i) + "]: " + e.what());
      }
    }
    samples.push_back({{"time", time}, {"values", values}});
  }

  nlohmann::json output() {
    nlohmann::json out;
    out["outcome"] = host.extensions().outcome ? host.extensions().outcome(w) : "running";
    out["prefs"] = w.store().dump();
    // Starts as an array so that a run without entries reports [] and not null.
    nlohmann::json loads = nlohmann::json::array();
    for (auto& l : w.sceneLoads()) loads.push_back({{"name", l.name}, {"buildIndex", l.buildIndex}, {"time", l.time}});
    out["sceneLoads"] = loads;
    out["log"] = w.log().texts();
    nlohmann::json dump = nlohmann::json::object();
    for (size_t i = 0; i < sc.dump.size(); ++i) {
      try {
        dump[sc.dump[i]] = engine::readFieldPath(w, sc.dump[i]);
      } catch (const std::invalid_argument& e) {
        throw ScenarioError(sc.file + ": dump[" + std::to_string(i) + "]: " + e.what());
      }
    }
    out["dump"] = dump;
    out["time"] = w.time().time;
    out["samples"] = samples;
    out["returns"] = returns;
    // Reporters come last, in the order they were registered. They get the finished document and
    // can add to it or replace keys.
    for (auto& r : host.extensions().reporters) r(w, out);
    return out;
  }
};

ScenarioPlayer::ScenarioPlayer(const Scenario& scenario, GameHost& host)
    : runner_(std::make_unique<Runner>(Runner{scenario, host})) {}

ScenarioPlayer::~ScenarioPlayer() = default;

void ScenarioPlayer::begin() {
  Runner& r = *runner_;
  const Scenario& sc = r.sc;
  engine::World& w = r.w;
  w.random().reseed(sc.seed);
  services::serviceOf<services::AdPlatform>(w).reseed(sc.seed);
  engine::applyJsonToStore(w.store(), sc.prefs);
  r.platform(sc.platform);
  if (!sc.device.is_null()) {
    if (!r.host.extensions().device) throw ScenarioError(sc.file + ": device: this build cannot choose the device");
    std::string err = r.host.extensions().device(w, sc.device);
    if (!err.empty()) throw ScenarioError(sc.file + ": device: " + err);
  }
  if (!sc.level.is_null()) {
    if (!r.host.extensions().levelOverride) throw ScenarioError(sc.file + ": level: this build cannot choose levels");
    std::string err = r.host.extensions().levelOverride(w, sc.level);
    if (!err.empty()) throw ScenarioError(sc.file + ": level: " + err);
  }
  std::string scene = r.startScene();
  if (!w.loadSceneNow(scene)) throw ScenarioError(sc.file + ": scene \"" + scene + "\" could not be loaded");
  // Counted after the first load, so stoppedByReload() reacts only to later ones.
  r.initialLoads = w.sceneLoads().size();
}

// Both cursors move on before the step or sample is handled, so each one is handled once even if
// it throws. The time is read once, so a step that changes the clock does not make further steps
// due in the same call.
void ScenarioPlayer::stepsDue() {
  Runner& r = *runner_;
  const Scenario& sc = r.sc;
  const double now = r.w.time().time;
  while (r.next < sc.steps.size() && sc.steps[r.next].at <= now + kEpsilon) r.run(sc.steps[r.next++]);
  // Read after the steps of the same time, at the first frame boundary at or past each time.
  while (r.nextSample < sc.sampleTimes.size() && sc.sampleTimes[r.nextSample] <= now + kEpsilon)
    r.sample(sc.sampleTimes[r.nextSample++]);
}

bool ScenarioPlayer::reachedEnd() const {
  const Runner& r = *runner_;
  const engine::Time& t = r.w.time();
  if (t.time + kEpsilon >= r.sc.untilSeconds) return true;
  // A pause nothing lifts would hold game time still for ever: the real clock ends it.
  return t.timeScale == 0 && t.unscaledTime + kEpsilon >= r.sc.untilSeconds;
}

bool ScenarioPlayer::stoppedByReload() const {
  const Runner& r = *runner_;
  return r.sc.untilSceneReload && r.w.sceneLoads().size() > r.initialLoads;
}

nlohmann::json ScenarioPlayer::output() { return runner_->output(); }

void startScenario(const Scenario& sc, GameHost& host) {
  ScenarioPlayer player(sc, host);
  player.begin();
}

// Steps run before the end test, so those due exactly at "until" still happen: with "until" at 0,
// steps at 0 run and no frame does. A reload ends the loop straight after its frame, before any
// further steps or samples.
nlohmann::json runScenario(const Scenario& sc, GameHost& host, double frameTime) {
  ScenarioPlayer player(sc, host);
  player.begin();
  for (;;) {
    player.stepsDue();
    if (player.reachedEnd()) break;
    host.runFrame(frameTime);
    if (player.stoppedByReload()) break;
  }
  return player.output();
}

}  // namespace sim
