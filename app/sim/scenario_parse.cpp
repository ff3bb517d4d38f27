/*
 * Turns scenario text into a checked Scenario, or throws a ScenarioError that names the place,
 * before anything is played. parseScenario parses the JSON and passes it to readScenario, which
 * takes the top keys one after another and has Checker judge their values. Scenes, operations,
 * fields and platform options are looked up in the given host, so its types and extensions must be
 * registered before parsing. Values that the run interprets later are kept as raw JSON.
 */
#include <algorithm>

#include "app/sim/scenario.h"
#include "engine/engine.h"
#include "engine/field_path.h"
#include "engine/json_text.h"
#include "engine/store/settings_store.h"
#include "platform/device/device_presets.h"

namespace sim {

namespace {

// An unlisted key is refused, so a misspelt one cannot be silently ignored. A new key has to be
// added here as well as read below; "comment" is accepted and not read.
const char* const kTopKeys[] = {"seed",  "scene", "level", "prefs",  "platform", "device",
                                "steps", "until", "dump",  "sample", "comment"};
const char* const kStepKeys[] = {"at", "call", "args", "set", "prefs", "tap", "drag", "platform", "comment"};

template <size_t N>
bool known(const char* const (&keys)[N], const std::string& k) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* s) { return k == s; });
}

// Holds references only, so it must not outlive the file name and host it was made from. The first
// failed check throws, so one message is reported per parse.
struct Checker {
  const std::string& file;
  GameHost& host;
  [[noreturn]] void fail(const std::string& place, const std::string& msg) const {
    throw ScenarioError(file + ": " + (place.empty() ? "" : place + ": ") + msg);
  }
  // Numbers go through the field conversions, so a scenario takes exactly what a field would.
  template <class Read>
  auto number(const std::string& place, const nlohmann::json& j, Read read) const {
    try {
      return read(j);
    } catch (const engine::FieldError& e) {
      fail(place, e.what());
    }
  }
  // The kind test comes first because JSON 3.0 is a floating value and is refused just like 2.5.
  // `least` is inclusive: with 1, a 0 fails and a 1 passes.
  int wholeNumber(const std::string& place, const nlohmann::json& j, int least, const char* what) const {
    if (!j.is_number_integer()) fail(place, std::string("must be ") + what + ", got " + engine::excerpt(j));
    int v = number(place, j, engine::jsonInteger<int>);
    if (v < least) fail(place, std::string("must be ") + what + ", got " + std::to_string(v));
    return v;
  }
  // One message serves both a wrong kind and a negative value. Zero is allowed.
  double seconds(const std::string& place, const nlohmann::json& j, const char* what) const {
    if (!j.is_number()) fail(place, what);
    double v = number(place, j, engine::jsonDouble);
    if (v < 0) fail(place, what);
    return v;
  }
  // The loop runs before the store's check so that the message can name the key at fault, as in
  // "prefs.SomeKey"; a failure from the store is reported against the whole block. Booleans,
  // nulls, arrays and nested objects are refused.
  void prefs(const std::string& place, const nlohmann::json& p) const {
    if (!p.is_object()) fail(place, "must be an object of settings keys");
    for (auto it = p.begin(); it != p.end(); ++it)
      if (!it.value().is_number() && !it.value().is_string())
        fail(place + "." + it.key(), "must be a number or a string, got " + engine::excerpt(it.value()));
    // The store's own check, on a scratch store: what passes here is written in the run.
    engine::MemoryStore scratch;
    try {
      engine::applyJsonToStore(scratch, p);
    } catch (const std::invalid_argument& e) {
      fail(place, e.what());
    }
  }
  // Checks option names only. The values are judged by the option's own handler when the run
  // applies them.
  void platform(const std::string& place, const nlohmann::json& p) const {
    if (!p.is_object()) fail(place, "must be an object of stand-in options");
    for (auto it = p.begin(); it != p.end(); ++it)
      if (!host.extensions().platformOptions.count(it.key()))
        fail(place, "unknown platform option \"" + it.key() + "\"");
  }
  // Splits at the first dot, so "A.b.c" means type "A" and operation "b.c". Runner::call splits
  // the name again in the same way and uses the type without a null check, so the two must change
  // together.
  void call(const std::string& place, const nlohmann::json& c) const {
    if (!c.is_string()) fail(place, "must be \"Type.Operation\"");
    std::string s = c.get<std::string>();
    size_t dot = s.find('.');
    if (dot == std::string::npos) fail(place, "must be \"Type.Operation\", got \"" + s + "\"");
    const engine::TypeInfo* t = host.world().types().find(s.substr(0, dot));
    if (!t || !t->operation(s.substr(dot + 1))) fail(place, "unknown operation \"" + s + "\"");
  }
  // Only the paths are checked here. A value that does not fit its field shows up when the step
  // runs, as a warning in the log.
  void set(const std::string& place, const nlohmann::json& s) const {
    if (!s.is_object()) fail(place, "must be an object of \"Type.field\": value");
    for (auto it = s.begin(); it != s.end(); ++it) {
      std::string err = engine::checkFieldPath(host.world(), it.key());
      if (!err.empty()) fail(place, "unknown field \"" + it.key() + "\" (" + err + ")");
    }
  }
  // Each of the three keys may be left out, so an empty object passes. "frames" skips the
  // jsonNumber conversion because it has to be a whole number, which is tested after the loop.
  void drag(const std::string& place, const nlohmann::json& d) const {
    if (!d.is_object()) fail(place, "must be {\"dx\": .., \"dy\": .., \"frames\": ..}");
    for (auto it = d.begin(); it != d.end(); ++it) {
      if (it.key() != "dx" && it.key() != "dy" && it.key() != "frames") fail(place, "unknown key \"" + it.key() + "\"");
      if (!it.value().is_number()) fail(place + "." + it.key(), "must be a number");
      if (it.key() != "frames") number(place + "." + it.key(), it.value(), engine::jsonNumber);
    }
    if (d.contains("frames")) wholeNumber(place + ".frames", d["frames"], 1, "a whole number of frames, 1 or more");
  }
};

// `where` is set before a key's value is read. It belongs to the caller so that it survives when
// an exception unwinds this function.
Scenario readScenario(const nlohmann::json& doc, const std::string& file, GameHost& host, std::string& where) {
  Checker ck{file, host};
  if (!doc.is_object()) ck.fail("", "a scenario is a JSON object");
  Scenario sc;
  sc.file = file;
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (!known(kTopKeys, it.key())) ck.fail("", "unknown key \"" + it.key() + "\"");

  if (doc.contains("seed")) {
    where = "seed";
    // The JSON parser stores non-negative whole numbers as unsigned, so this refuses -1 and 1.0
    // but takes the full 64-bit range.
    if (!doc["seed"].is_number_unsigned()) ck.fail("seed", "must be a whole number of 0 or more");
    sc.seed = doc["seed"].get<std::uint64_t>();
  }
  if (doc.contains("scene")) {
    where = "scene";
    const auto& s = doc["scene"];
    if (s.is_string()) {
      if (host.world().buildIndexOf(s.get<std::string>()) < 0)
        ck.fail("scene", "no scene \"" + s.get<std::string>() + "\" in the build list");
    } else if (s.is_number_integer()) {
      int i = ck.wholeNumber("scene", s, 0, "a build index of 0 or more");
      // wholeNumber has checked the lower bound; this is the upper one. With 3 scenes in the list,
      // 0 to 2 pass and 3 fails.
      if (i >= static_cast<int>(host.world().buildList().size()))
        ck.fail("scene", "build index " + std::to_string(i) + " is not in the build list");
    } else {
      ck.fail("scene", "must be a scene name or a build index");
    }
    sc.scene = s;
  }
  if (doc.contains("level")) {
    where = "level";
    const auto& l = doc["level"];
    if (!l.is_number_integer() && !l.is_string() && !l.is_object())
      ck.fail("level", "must be a level index, a level file path or a level document");
    // A path or a level document is stored without being opened. The host's levelOverride hook
    // decides at the start of the run whether it can play it.
    if (l.is_number_integer()) ck.wholeNumber("level", l, 0, "a level index of 0 or more");
    sc.level = l;
  }
  if (doc.contains("prefs")) {
    where = "prefs";
    ck.prefs("prefs", doc["prefs"]);
    sc.prefs = doc["prefs"];
  }
  if (doc.contains("platform")) {
    where = "platform";
    ck.platform("platform", doc["platform"]);
    sc.platform = doc["platform"];
  }
  if (doc.contains("device")) {
    where = "device";
    engine::DeviceFacts scratch;  // checked here, set on the run's device when it starts
    std::string why = platform::applyDeviceBlock(scratch, doc["device"]);
    if (!why.empty()) ck.fail("device", why);
    sc.device = doc["device"];
  }
  if (doc.contains("until")) {
    where = "until";
    const auto& u = doc["until"];
    if (!u.is_object()) ck.fail("until", "must be {\"seconds\": N, \"or\": \"sceneReload\"}");
    // JSON objects iterate in key order, not file order, so "or" is handled before "sceneReload".
    // If both are given, the boolean wins: {"or": "sceneReload", "sceneReload": false} ends with
    // the flag off.
    for (auto it = u.begin(); it != u.end(); ++it) {
      const std::string& k = it.key();
      if (k == "seconds") {
        sc.untilSeconds = ck.seconds("until.seconds", it.value(), "must be a number of 0 or more");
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
    where = "dump";
    if (!doc["dump"].is_array()) ck.fail("dump", "must be an array of field paths");
    for (size_t i = 0; i < doc["dump"].size(); ++i) {
      const auto& d = doc["dump"][i];
      std::string place = "dump[" + std::to_string(i) + "]";
      if (!d.is_string()) ck.fail(place, "must be a field path like \"Type.field\"");
      // Passing this check does not promise a value: output() reads the path at the end of the run
      // and throws if that fails.
      std::string err = engine::checkFieldPath(host.world(), d.get<std::string>());
      if (!err.empty()) ck.fail(place, "unknown field \"" + d.get<std::string>() + "\" (" + err + ")");
      sc.dump.push_back(d.get<std::string>());
    }
  }
  if (doc.contains("steps")) {
    where = "steps";
    if (!doc["steps"].is_array()) ck.fail("steps", "must be an array");
    for (size_t i = 0; i < doc["steps"].size(); ++i) {
      const auto& s = doc["steps"][i];
      // The index is the step's position in the file and stays with the step through the sort
      // below, so messages and the keys of "returns" still match what was written.
      std::string place = "steps[" + std::to_string(i) + "]";
      where = place;
      if (!s.is_object()) ck.fail(place, "must be an object");
      for (auto it = s.begin(); it != s.end(); ++it)
        if (!known(kStepKeys, it.key())) ck.fail(place, "unknown key \"" + it.key() + "\"");
      const char* needsAt = "every step needs a game time \"at\" of 0 or more";
      if (!s.contains("at")) ck.fail(place + ".at", needsAt);
      const double at = ck.seconds(place + ".at", s["at"], needsAt);
      if (s.contains("args") && !s.contains("call")) ck.fail(place + ".args", "only a \"call\" takes arguments");
      if (s.contains("call")) ck.call(place + ".call", s["call"]);
      if (s.contains("set")) ck.set(place + ".set", s["set"]);
      if (s.contains("prefs")) ck.prefs(place + ".prefs", s["prefs"]);
      if (s.contains("platform")) ck.platform(place + ".platform", s["platform"]);
      if (s.contains("drag")) ck.drag(place + ".drag", s["drag"]);
      if (s.contains("tap") && !s["tap"].is_string()) ck.fail(place + ".tap", "must be an object path");
      // The whole step object is kept; Runner::run looks its keys up again when the step is due.
      sc.steps.push_back({at, place, s});
    }
    // The player walks this list with a cursor that only moves forward, so it must be in time
    // order. Stability keeps file order for ties: steps at 5, 2 and 5 play as steps[1], steps[0],
    // steps[2].
    std::stable_sort(sc.steps.begin(), sc.steps.end(),
                     [](const ScenarioStep& a, const ScenarioStep& b) { return a.at < b.at; });
  }
  // Has to follow the "until" block, because an "every" series ends at untilSeconds at the latest.
  parseSample(doc, sc, host);
  return sc;
}

}  // namespace

Scenario parseScenario(const std::string& text, const std::string& file, GameHost& host) {
  engine::JsonParse parsed = engine::parseJsonText(text);
  if (!parsed.ok()) throw ScenarioError(file + ": " + parsed.error);
  // Declared outside the try so that the handler can still read it. A ScenarioError thrown by a
  // check is not caught here and so does not get the file name a second time.
  std::string where;
  try {
    return readScenario(parsed.value, file, host, where);
  } catch (const nlohmann::json::exception& e) {
    // A value of a kind no check above expected; the message still names the file.
    throw ScenarioError(file + ": " + (where.empty() ? "" : where + ": ") + "cannot be read (" + e.what() + ")");
  }
}

}  // namespace sim
