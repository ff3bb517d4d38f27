/*
 * Looks up objects by slash-separated path, either by scanning the scene or through a RootIndex
 * that groups the roots by name. Both keep creation order and share isRoot and below, so they give
 * the same hit while the scene is unchanged.
 */
#include "engine/scene.h"

#include "engine/game_object.h"

namespace engine {

namespace {

bool isRoot(const GameObject& o) { return !o.transform().parent() && !o.destroyPending(); }

// The root itself for a one-part path, else the rest of the path below it.
GameObject* below(GameObject& root, const std::string& path, size_t slash) {
  return slash == std::string::npos ? &root : root.findChild(path.substr(slash + 1));
}

}  // namespace

Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (isRoot(*o)) out.push_back(o.get());
  return out;
}

GameObject* Scene::find(const std::string& path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  // Roots may share a name: if the first "Canvas" has no "Menu", "Canvas/Menu" is still found
  // under the second.
  for (auto& o : objects_)
    if (o->name == first && isRoot(*o))
      if (GameObject* hit = below(*o, path, slash)) return hit;
  return nullptr;
}

// Holds plain pointers; the object count lets a user notice that the scene has grown or shrunk
// since.
Scene::RootIndex::RootIndex(const Scene& scene) : objectCount_(scene.objects_.size()) {
  for (auto& o : scene.objects_)
    if (isRoot(*o)) roots_[o->name].push_back(o.get());
}

GameObject* Scene::RootIndex::find(const std::string& path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  auto it = roots_.find(path.substr(0, slash));
  if (it == roots_.end()) return nullptr;
  for (GameObject* root : it->second)
    if (GameObject* hit = below(*root, path, slash)) return hit;
  return nullptr;
}

}  // namespace engine
