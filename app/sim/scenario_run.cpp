#include "app/sim/scenario.h"
#include "services/ad_platform.h"
#include "services/service_of.h"
#include "engine/engine.h"
#include "engine/field_path.h"
#include "engine/store/settings_store.h"

namespace sim {

namespace {

constexpr double kEpsilon = 1e-9;

struct Runner {
  const Scenario& sc;
  GameHost& host;
  engine::World& w = host.world();

  void note(const ScenarioStep& step, const std::string& msg) { w.log().warning("scenario: " + step.place + ": " + msg); }

  void platform(const nlohmann::json& options) {
    for (auto it = options.begin(); it != options.end(); ++it) {
      std::string err = host.extensions().platformOptions.at(it.key())(w, it.value());
      if (!err.empty()) throw ScenarioError(sc.file + ": platform." + it.key() + ": " + err);
    }
  }

  void call(const ScenarioStep& step) {
    std::string name = step.body["call"].get<std::string>();
    size_t dot = name.find('.');
    const engine::TypeInfo* type = w.types().find(name.substr(0, dot));
    engine::Component* target = w.findObjectOfType(*type, false);
    if (!target) target = w.findObjectOfType(*type, true);
    if (!target) {
      note(step, "no " + type->name + " in the scene for " + name);
      return;
    }
    nlohmann::json args = step.body.contains("args") ? step.body["args"] : nlohmann::json();
    engine::guarded(w.log(), name, [&] { target->callOperation(name.substr(dot + 1), args); });
  }

  void run(const ScenarioStep& step) {
    const auto& b = step.body;
    if (b.contains("prefs")) engine::applyJsonToStore(w.store(), b["prefs"]);
    if (b.contains("platform")) platform(b["platform"]);
    if (b.contains("set"))
      for (auto it = b["set"].begin(); it != b["set"].end(); ++it) {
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

  std::string startScene() const {
    if (sc.scene.is_string()) return sc.scene.get<std::string>();
    if (sc.scene.is_number_integer()) return w.buildList()[static_cast<size_t>(sc.scene.get<int>())];
    return host.gameplayScene();
  }

  nlohmann::json samples = nlohmann::json::array();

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
    for (auto& r : host.extensions().reporters) r(w, out);
    return out;
  }
};

}  // namespace

void startScenario(const Scenario& sc, GameHost& host) {
  Runner r{sc, host};
  engine::World& w = host.world();
  w.random().reseed(sc.seed);
  services::serviceOf<services::AdPlatform>(w).reseed(sc.seed);
  engine::applyJsonToStore(w.store(), sc.prefs);
  r.platform(sc.platform);
  if (!sc.level.is_null()) {
    if (!host.extensions().levelOverride) throw ScenarioError(sc.file + ": level: this build cannot choose levels");
    std::string err = host.extensions().levelOverride(w, sc.level);
    if (!err.empty()) throw ScenarioError(sc.file + ": level: " + err);
  }
  std::string scene = r.startScene();
  if (!w.loadSceneNow(scene)) throw ScenarioError(sc.file + ": scene \"" + scene + "\" could not be loaded");
}

nlohmann::json runScenario(const Scenario& sc, GameHost& host, double frameTime) {
  Runner r{sc, host};
  engine::World& w = host.world();
  startScenario(sc, host);
  size_t initialLoads = w.sceneLoads().size();

  size_t next = 0, nextSample = 0;
  for (;;) {
    while (next < sc.steps.size() && sc.steps[next].at <= w.time().time + kEpsilon) r.run(sc.steps[next++]);
    // Read after the steps of the same time, at the first frame boundary at or past each time.
    while (nextSample < sc.sampleTimes.size() && sc.sampleTimes[nextSample] <= w.time().time + kEpsilon)
      r.sample(sc.sampleTimes[nextSample++]);
    if (w.time().time + kEpsilon >= sc.untilSeconds) break;
    // A pause nothing lifts would hold game time still for ever: the real clock ends it.
    if (w.time().timeScale == 0 && w.time().unscaledTime + kEpsilon >= sc.untilSeconds) break;
    host.runFrame(frameTime);
    if (sc.untilSceneReload && w.sceneLoads().size() > initialLoads) break;
  }
  return r.output();
}

}  // namespace sim
