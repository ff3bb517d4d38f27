#include "track/level_file.h"

#include "engine/json_text.h"
#include "engine/engine.h"
#include "engine/quoting.h"
#include "engine/scene_loader.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "player/number_value.h"
#include "track/gate_controller.h"
#include "track/tags.h"

namespace track {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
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
    for (auto* g : level.getComponentsInChildren<GateController>(true)) manager->gateControllers.emplace_back(&g->gameObject());
}

}  // namespace

std::string levelAssetPath(const std::string& nameOrPath) {
  if (endsWith(nameOrPath, ".json")) return nameOrPath;
  return "levels/" + nameOrPath + ".json";
}

std::string levelRootProblem(engine::World& world, const nlohmann::json& doc, const std::string& file) {
  if (!doc.is_object())
    return engine::escapeText(file) + ": a level file holds one level object ({\"name\": ..., \"children\": [...]}), got " +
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
  // Its scene paths ("Levels/Level05/Gate1") name its own objects, not those of a level of the
  // scene with the same name: such siblings step aside while the paths resolve.
  std::vector<engine::GameObject*> namesakes;
  if (out.level && parent)
    for (engine::Transform* t : parent->children())
      if (&t->gameObject() != out.level && t->gameObject().name == out.level->name) namesakes.push_back(&t->gameObject());
  for (engine::GameObject* g : namesakes) g->name += "\x01";
  loader.finish();
  for (engine::GameObject* g : namesakes) g->name.pop_back();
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
  if (old) {
    // Gone before the new one is built: switched off so its colliders leave the physics world at
    // once, destroyed so its level manager gives way and paths find the new level's objects.
    old->setActive(false);
    world.destroy(old);
  }
  LevelBuild built = buildLevel(world, scene, doc, file, parent);
  if (!built.level) return built;
  if (old) gm->Levels[slot] = built.level;
  else if (gm) gm->Levels.emplace_back(built.level);
  built.level->setActive(true);
  return built;
}

engine::GameObject* playLevelInstead(engine::World& world, const nlohmann::json& doc, const std::string& file) {
  return buildLevelInstead(world, doc, file).level;
}

}  // namespace track
