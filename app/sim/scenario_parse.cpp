#include <algorithm>

#include "app/sim/scenario.h"
#include "engine/engine.h"
#include "engine/field_path.h"

namespace sim {

namespace {

const char* const kTopKeys[] = {"seed", "scene", "level", "prefs", "platform", "steps", "until", "dump", "sample", "comment"};
const char* const kStepKeys[] = {"at", "call", "args", "set", "prefs", "tap", "drag", "platform", "comment"};

template <size_t N>
bool known(const char* const (&keys)[N], const std::string& k) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* s) { return k == s; });
}

struct Checker {
  const std::string& file;
  GameHost& host;
  [[noreturn]] void fail(const std::string& place, const std::string& msg) const {
    throw ScenarioError(file + ": " + (place.empty() ? "" : place + ": ") + msg);
  }
  void prefs(const std::string& place, const nlohmann::json& p) const {
    if (!p.is_object()) fail(place, "must be an object of settings keys");
    for (auto it = p.begin(); it != p.end(); ++it)
      if (!it.value().is_number() && !it.value().is_string())
        fail(place + "." + it.key(), "must be a number or a string, got " + it.value().dump());
  }
  void platform(const std::string& place, const nlohmann::json& p) const {
    if (!p.is_object()) fail(place, "must be an object of stand-in options");
    for (auto it = p.begin(); it != p.end(); ++it)
      if (!host.extensions().platformOptions.count(it.key())) fail(place, "unknown platform option \"" + it.key() + "\"");
  }
  void call(const std::string& place, const nlohmann::json& c) const {
    if (!c.is_string()) fail(place, "must be \"Type.Operation\"");
    std::string s = c.get<std::string>();
    size_t dot = s.find('.');
    if (dot == std::string::npos) fail(place, "must be \"Type.Operation\", got \"" + s + "\"");
    const engine::TypeInfo* t = host.world().types().find(s.substr(0, dot));
    if (!t || !t->operation(s.substr(dot + 1))) fail(place, "unknown operation \"" + s + "\"");
  }
  void set(const std::string& place, const nlohmann::json& s) const {
    if (!s.is_object()) fail(place, "must be an object of \"Type.field\": value");
    for (auto it = s.begin(); it != s.end(); ++it) {
      std::string err = engine::checkFieldPath(host.world(), it.key());
      if (!err.empty()) fail(place, "unknown field \"" + it.key() + "\" (" + err + ")");
    }
  }
  void drag(const std::string& place, const nlohmann::json& d) const {
    if (!d.is_object()) fail(place, "must be {\"dx\": .., \"dy\": .., \"frames\": ..}");
    for (auto it = d.begin(); it != d.end(); ++it) {
      if (it.key() != "dx" && it.key() != "dy" && it.key() != "frames") fail(place, "unknown key \"" + it.key() + "\"");
      if (!it.value().is_number()) fail(place + "." + it.key(), "must be a number");
    }
    if (d.contains("frames") && (!d["frames"].is_number_integer() || d["frames"].get<int>() < 1))
      fail(place + ".frames", "must be a whole number of frames, 1 or more");
  }
};

}  // namespace

Scenario parseScenario(const std::string& text, const std::string& file, GameHost& host) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    size_t cut = what.find("parse error");
    throw ScenarioError(file + ": not valid JSON: " + (cut == std::string::npos ? what : what.substr(cut)));
  }
  Checker ck{file, host};
  if (!doc.is_object()) ck.fail("", "a scenario is a JSON object");
  Scenario sc;
  sc.file = file;
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (!known(kTopKeys, it.key())) ck.fail("", "unknown key \"" + it.key() + "\"");

  if (doc.contains("seed")) {
    if (!doc["seed"].is_number_unsigned()) ck.fail("seed", "must be a whole number of 0 or more");
    sc.seed = doc["seed"].get<std::uint64_t>();
  }
  if (doc.contains("scene")) {
    const auto& s = doc["scene"];
    if (s.is_string()) {
      if (host.world().buildIndexOf(s.get<std::string>()) < 0)
        ck.fail("scene", "no scene \"" + s.get<std::string>() + "\" in the build list");
    } else if (s.is_number_integer()) {
      int i = s.get<int>();
      if (i < 0 || i >= static_cast<int>(host.world().buildList().size()))
        ck.fail("scene", "build index " + std::to_string(i) + " is not in the build list");
    } else {
      ck.fail("scene", "must be a scene name or a build index");
    }
    sc.scene = s;
  }
  if (doc.contains("level")) {
    const auto& l = doc["level"];
    if (!l.is_number_integer() && !l.is_string() && !l.is_object())
      ck.fail("level", "must be a level index, a level file path or a level document");
    sc.level = l;
  }
  if (doc.contains("prefs")) {
    ck.prefs("prefs", doc["prefs"]);
    sc.prefs = doc["prefs"];
  }
  if (doc.contains("platform")) {
    ck.platform("platform", doc["platform"]);
    sc.platform = doc["platform"];
  }
  if (doc.contains("until")) {
    const auto& u = doc["until"];
    if (!u.is_object()) ck.fail("until", "must be {\"seconds\": N, \"or\": \"sceneReload\"}");
    for (auto it = u.begin(); it != u.end(); ++it) {
      const std::string& k = it.key();
      if (k == "seconds") {
        if (!it.value().is_number() || it.value().get<double>() < 0) ck.fail("until.seconds", "must be a number of 0 or more");
        sc.untilSeconds = it.value().get<double>();
      } else if (k == "or") {
        if (it.value() != "sceneReload") ck.fail("until.or", "the only condition is \"sceneReload\"");
        sc.untilSceneReload = true;
      } else if (k == "sceneReload") {
        if (!it.value().is_boolean()) ck.fail("until.sceneReload", "must be true or false");
        sc.untilSceneReload = it.value().get<bool>();
      } else {
        ck.fail("until", "unknown key \"" + k + "\"");
      }
    }
  }
  if (doc.contains("dump")) {
    if (!doc["dump"].is_array()) ck.fail("dump", "must be an array of field paths");
    for (size_t i = 0; i < doc["dump"].size(); ++i) {
      const auto& d = doc["dump"][i];
      std::string place = "dump[" + std::to_string(i) + "]";
      if (!d.is_string()) ck.fail(place, "must be a field path like \"Type.field\"");
      std::string err = engine::checkFieldPath(host.world(), d.get<std::string>());
      if (!err.empty()) ck.fail(place, "unknown field \"" + d.get<std::string>() + "\" (" + err + ")");
      sc.dump.push_back(d.get<std::string>());
    }
  }
  if (doc.contains("steps")) {
    if (!doc["steps"].is_array()) ck.fail("steps", "must be an array");
    for (size_t i = 0; i < doc["steps"].size(); ++i) {
      const auto& s = doc["steps"][i];
      std::string place = "steps[" + std::to_string(i) + "]";
      if (!s.is_object()) ck.fail(place, "must be an object");
      for (auto it = s.begin(); it != s.end(); ++it)
        if (!known(kStepKeys, it.key())) ck.fail(place, "unknown key \"" + it.key() + "\"");
      if (!s.contains("at") || !s["at"].is_number() || s["at"].get<double>() < 0)
        ck.fail(place + ".at", "every step needs a game time \"at\" of 0 or more");
      if (s.contains("args") && !s.contains("call")) ck.fail(place + ".args", "only a \"call\" takes arguments");
      if (s.contains("call")) ck.call(place + ".call", s["call"]);
      if (s.contains("set")) ck.set(place + ".set", s["set"]);
      if (s.contains("prefs")) ck.prefs(place + ".prefs", s["prefs"]);
      if (s.contains("platform")) ck.platform(place + ".platform", s["platform"]);
      if (s.contains("drag")) ck.drag(place + ".drag", s["drag"]);
      if (s.contains("tap") && !s["tap"].is_string()) ck.fail(place + ".tap", "must be an object path");
      sc.steps.push_back({s["at"].get<double>(), place, s});
    }
    std::stable_sort(sc.steps.begin(), sc.steps.end(),
                     [](const ScenarioStep& a, const ScenarioStep& b) { return a.at < b.at; });
  }
  parseSample(doc, sc, host);
  return sc;
}

}  // namespace sim
