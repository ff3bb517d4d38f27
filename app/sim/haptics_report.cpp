#include "app/sim/haptics_report.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "engine/haptics/haptics_service.h"
#include "engine/haptics/recording_haptics.h"
#include "track/level_file.h"

namespace sim {

namespace {

nlohmann::json callJson(const engine::RecordingHaptics::Call& c) {
  nlohmann::json j{{"kind", engine::kindName(c.kind)}, {"time", c.time}};
  switch (c.kind) {
    case engine::RecordingHaptics::Kind::Output: j["on"] = c.on; break;
    case engine::RecordingHaptics::Kind::Preset:
      j["preset"] = engine::presetName(c.preset);
      j["played"] = c.played;
      break;
    case engine::RecordingHaptics::Kind::Constant:
      j["amplitude"] = c.amplitude;
      j["frequency"] = c.frequency;
      j["duration"] = c.duration;
      j["fallback"] = engine::presetName(c.preset);
      j["fellBack"] = c.fellBack;
      j["played"] = c.played;
      break;
  }
  return j;
}

void report(engine::World& w, nlohmann::json& out) {
  nlohmann::json calls = nlohmann::json::array();
  if (auto* rec = engine::recordingHapticsOf(w))
    for (auto& c : rec->calls) calls.push_back(callJson(c));
  out["haptics"] = calls;
}

std::string constantOption(engine::World& w, const nlohmann::json& v) {
  if (!v.is_boolean()) return "\"hapticsConstant\" must be true or false";
  auto* rec = engine::recordingHapticsOf(w);
  if (!rec) return "the haptics of this run cannot be changed";
  rec->supportsConstant = v.get<bool>();
  return {};
}

// A level file named in a scenario: as given (absolute or from the working folder), else from
// the content folder ("levels/<name>.json" for a bare name).
std::string readLevelText(engine::World& w, const std::string& given, std::string& file) {
  std::ifstream in(given);
  if (in) {
    std::stringstream s;
    s << in.rdbuf();
    file = given;
    return s.str();
  }
  file = track::levelAssetPath(given);
  if (auto text = w.assets().readText(file)) return *text;
  file.clear();
  return {};
}

std::string levelDocument(engine::World& w, const nlohmann::json& level,
                          const std::function<std::string(engine::World&, const nlohmann::json&)>& previous) {
  if (level.is_number_integer()) {
    if (!previous) return "level indexes cannot be chosen in this build";
    return previous(w, level);
  }
  nlohmann::json doc;
  std::string file = "<inline level>";
  if (level.is_string()) {
    std::string text = readLevelText(w, level.get<std::string>(), file);
    if (file.empty()) return "cannot read the level file \"" + level.get<std::string>() + "\"";
    try {
      doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      // A broken file is the level's fault, not the scenario's: reported, and the stored level plays.
      w.log().error(file + ": not a level file: " + e.what());
      return {};
    }
  } else if (level.is_object()) {
    doc = level;
  } else {
    return "must be a level index, a level file path or a level document";
  }
  if (!doc.is_object()) {
    w.log().error(file + ": a level file holds one level object, got " + std::string(doc.type_name()));
    return {};
  }
  // Every load of a scene with levels plays this one, so a replay keeps it.
  w.onSceneLoaded([doc, file](engine::Scene& scene) {
    engine::World& world = scene.world();
    const engine::TypeInfo* manager = world.types().find("GameManager");
    if (manager && world.findObjectOfType(*manager, true)) track::playLevelInstead(world, doc, file);
  });
  return {};
}

}  // namespace

void addHapticsReport(SimExtensions& ext) {
  ext.reporters.push_back(report);
  ext.platformOptions["hapticsConstant"] = constantOption;
  auto previous = ext.levelOverride;
  ext.levelOverride = [previous](engine::World& w, const nlohmann::json& level) { return levelDocument(w, level, previous); };
}

}  // namespace sim
