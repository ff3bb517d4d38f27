#include "app/sim/level_option.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "engine/json_text.h"
#include "engine/quoting.h"
#include "track/level_file.h"

namespace sim {

namespace {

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
    if (file.empty()) return "cannot read the level file " + engine::quoteText(level.get<std::string>());
    engine::JsonParse parsed = engine::parseContent(text);
    if (!parsed.ok()) return engine::escapeText(file) + ": not a level file: " + parsed.error;
    if (parsed.pruned) w.log().error(engine::escapeText(file) + ": " + engine::prunedMessage());
    doc = std::move(parsed.value);
  } else if (level.is_object()) {
    // Copied below, and copying recurses: a runaway depth is turned away first.
    if (engine::nestsDeeperThan(level, engine::kMaxValueDepth))
      return file + ": nests deeper than " + std::to_string(engine::kMaxValueDepth) + " levels";
    doc = level;
  } else {
    return "must be a level index, a level file path or a level document";
  }
  // A level that cannot be built at all is refused here: playing the stored level in its place
  // would report that level's outcome as this one's.
  if (std::string why = track::levelRootProblem(w, doc, file); !why.empty()) return why;
  // Every load of a scene with levels plays this one, so a replay keeps it.
  auto shared = std::make_shared<const nlohmann::json>(std::move(doc));
  w.onSceneLoaded([shared, file](engine::Scene& scene) {
    engine::World& world = scene.world();
    const engine::TypeInfo* manager = world.types().find("GameManager");
    if (manager && world.findObjectOfType(*manager, true)) track::playLevelInstead(world, *shared, file);
  });
  return {};
}

}  // namespace

void addLevelOption(SimExtensions& ext) {
  auto previous = ext.levelOverride;
  ext.levelOverride = [previous](engine::World& w, const nlohmann::json& level) {
    return levelDocument(w, level, previous);
  };
}

}  // namespace sim
