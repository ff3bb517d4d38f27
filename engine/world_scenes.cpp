/*
 * Swaps the world's active scene and hands out prefabs. A request by index or by name is only
 * recorded; processSceneLoads carries it out later, so the caller's own scene stays in place until
 * then. loadSceneFromJson takes a parsed document straight to replaceActiveScene, which tears down
 * the old objects, builds the new ones, activates them and only then calls the listeners.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/quoting.h"
#include "engine/scene_loader.h"

namespace engine {

int World::buildIndexOf(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

void World::loadScene(int buildIndex, bool background) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log_.error("Cannot load scene with build index " + std::to_string(buildIndex) + ": the build list has " +
               std::to_string(buildList_.size()) + " scenes");
    return;
  }
  // One request is held at a time: a second call replaces the first, while an index out of range
  // returns above and leaves an earlier request standing.
  pendingLoad_ = LoadRequest{buildIndex, background, time_.frameCount};
}

void World::loadScene(const std::string& name, bool background) {
  int idx = buildIndexOf(name);
  if (idx < 0) {
    log_.error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    return;
  }
  loadScene(idx, background);
}

void World::processSceneLoads() {
  if (!pendingLoad_) return;
  // A background load completes on a later frame than the one that asked for it.
  if (pendingLoad_->background && time_.frameCount <= pendingLoad_->frame) return;
  int idx = pendingLoad_->buildIndex;
  // The request is cleared before the load, so a load that fails is not repeated on the next call.
  pendingLoad_.reset();
  loadSceneNow(buildList_[static_cast<size_t>(idx)]);
}

bool World::loadSceneNow(const std::string& name) { return loadSceneFile(*this, name, "scenes/" + name + ".json"); }

void World::loadSceneFromJson(const std::string& name, const nlohmann::json& doc, const std::string& file,
                              std::shared_ptr<const JsonParse> owner) {
  // A name outside the build list still loads; its scene gets build index -1.
  replaceActiveScene(name, buildIndexOf(name), &doc, file, std::move(owner));
}

void World::replaceActiveScene(const std::string& name, int buildIndex, const nlohmann::json* doc,
                               const std::string& file, std::shared_ptr<const JsonParse> owner) {
  for (GameObject* root : active_->rootObjects()) destroy(root);
  flushDestroyed();
  // Requests made up to here, including any made while the old objects were destroyed, are
  // dropped. One made below, during activation or by a listener, stays pending.
  pendingLoad_.reset();

  active_ = std::make_unique<Scene>(*this, name, buildIndex);
  std::vector<GameObject*> roots;
  if (doc) {
    SceneLoader loader(*this, *active_, file);
    loader.keepAlive(std::move(owner));
    if (doc->is_object()) {
      auto objects = doc->find("objects");
      if (objects != doc->end()) roots = loader.buildAll(*objects);
      // An unknown key is logged but does not stop the load.
      for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "objects" && it.key() != "name" && it.key() != "comment")
          log_.error(escapeText(file) + ": unknown key " + quoteText(it.key()));
    } else {
      log_.error(escapeText(file) + ": a scene file holds {\"objects\": [...]}");
    }
    loader.finish();
  }
  sceneLoads_.push_back({name, buildIndex, time_.time});
  // Activation waits until all objects are built. Each root is tested just before its turn,
  // because activating one tree can deactivate or destroy a later root.
  for (GameObject* root : roots)
    if (root->activeSelf() && !root->destroyPending()) activateTree(*root);
  for (auto& f : sceneLoadedListeners_) f(*active_);
}

GameObject* World::prefab(const std::string& name) {
  for (GameObject* root : assetScene_->rootObjects())
    if (root->name == name) return root;
  SceneLoader loader(*this, *assetScene_, "prefabs/" + name + ".json");
  // The object is given the searched name, so the next call finds it in the asset scene and
  // returns the same one.
  GameObject* go = loader.build(nlohmann::json{{"template", name}, {"name", name}});
  loader.finish();
  return go;
}

}  // namespace engine
