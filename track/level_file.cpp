#include "track/level_file.h"

#include <utility>

#include "engine/engine.h"
#include "engine/json_text.h"
#include "engine/quoting.h"
#include "engine/scene_loader.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "player/number_value.h"
#include "player/tags.h"
#include "track/gate_controller.h"

namespace track {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test must come first: for a string shorter than the tail the subtraction would wrap
  // around.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Fills what a hand-written level leaves out: the collectables the level manager recolours and
// the gates that follow the numeral style.
void listTrackObjects(engine::GameObject& level) {
  auto* manager = level.getComponent<game::LevelManager>();
  if (!manager) return;
  if (manager->allNumbers.empty())
    for (auto* v : level.getComponentsInChildren<player::NumberValue>(true))
      if (v->gameObject().tag == tags::kCollectable) manager->allNumbers.emplace_back(v);
  if (manager->gateControllers.empty())
    for (auto* g : level.getComponentsInChildren<GateController>(true))
      manager->gateControllers.emplace_back(&g->gameObject());
}

// The other objects beside `level` (under the same parent, or among the scene's roots) that bear
// its name.
std::vector<engine::GameObject*> namesakes(engine::Scene& scene, engine::GameObject& level) {
  std::vector<engine::GameObject*> out;
  auto consider = [&](engine::GameObject* go) {
    if (go != &level && go->name == level.name) out.push_back(go);
  };
  if (engine::Transform* parent = level.transform().parent())
    for (engine::Transform* t : parent->children()) consider(&t->gameObject());
  else
    for (engine::GameObject* go : scene.rootObjects()) consider(go);
  return out;
}

}  // namespace

std::string levelAssetPath(const std::string& nameOrPath) {
  if (endsWith(nameOrPath, ".json")) return nameOrPath;
  return "levels/" + nameOrPath + ".json";
}

std::string levelRootProblem(engine::World& world, const nlohmann::json& doc, const std::string& file) {
  if (!doc.is_object())
    return engine::escapeText(file) +
           ": a level file holds one level object ({\"name\": ..., \"children\": [...]}), got " +
           std::string(doc.type_name());
  engine::SceneLoader loader(world, world.activeScene(), file);
  loader.collectOnly();
  if (loader.buildable(doc)) return {};
  return loader.errors().empty() ? engine::escapeText(file) + ": makes no level object" : loader.errors().front();
}

LevelBuild buildLevel(engine::World& world, engine::Scene& scene, const nlohmann::json& doc, const std::string& file,
                      engine::Transform* parent) {
  LevelBuild out;
  if (!doc.is_object()) {
    std::string msg = levelRootProblem(world, doc, file);
    world.log().error(msg);
    out.errors.push_back(msg);
    return out;
  }
  engine::SceneLoader loader(world, scene, file);
  // Built switched off, so nothing of it runs before it takes its place.
  out.level = loader.build(doc, parent, /*inactive=*/true, &out.startsActive);
  // A level file names its own objects by scene path ("Levels/Level01/Gate1"), and the level it
  // replaces, or a stored level, may bear the same name: those are unnamed while the references
  // resolve, so the paths find the new level's objects rather than a namesake's.
  std::vector<std::pair<engine::GameObject*, std::string>> hidden;
  if (out.level)
    for (engine::GameObject* other : namesakes(scene, *out.level))
      hidden.emplace_back(other, std::exchange(other->name, {}));
  loader.finish();
  for (auto& [other, name] : hidden) other->name = std::move(name);
  out.errors = loader.errors();
  if (out.level) listTrackObjects(*out.level);
  return out;
}

engine::GameObject* playLevelText(engine::World& world, const std::string& text, const std::string& file) {
  engine::JsonParse parsed = engine::parseContent(text);
  if (!parsed.ok()) {
    world.log().error(engine::escapeText(file) + ": not a level file: " + parsed.error);
    return nullptr;
  }
  // Pruned content is reported, but what is left of the document is still played.
  if (parsed.pruned) world.log().error(engine::escapeText(file) + ": " + engine::prunedMessage());
  return playLevelInstead(world, parsed.value, file);
}

LevelBuild buildLevelInstead(engine::World& world, const nlohmann::json& doc, const std::string& file) {
  if (std::string why = levelRootProblem(world, doc, file); !why.empty()) {
    world.log().error(why);
    return {nullptr, {why}};
  }
  engine::Scene& scene = world.activeScene();
  game::GameManager* gm = world.findObjectOfType<game::GameManager>(true);
  engine::GameObject* old = nullptr;
  size_t slot = 0;
  if (gm)
    for (size_t i = 0; i < gm->Levels.size(); ++i)
      if (gm->Levels[i] && gm->Levels[i]->activeSelf()) {
        old = gm->Levels[i].get();
        slot = i;
        break;
      }
  engine::Transform* parent = old ? old->transform().parent() : nullptr;
  LevelBuild built = buildLevel(world, scene, doc, file, parent);
  if (!built.level) return built;
  if (old) {
    // Switched off first so its colliders leave the physics world at once; destroyed so the
    // level manager it registered gives way to the new one.
    old->setActive(false);
    world.destroy(old);
    gm->Levels[slot] = built.level;
  } else if (gm) {
    gm->Levels.emplace_back(built.level);
  }
  built.level->setActive(true);
  return built;
}

engine::GameObject* playLevelInstead(engine::World& world, const nlohmann::json& doc, const std::string& file) {
  return buildLevelInstead(world, doc, file).level;
}

}  // namespace track
