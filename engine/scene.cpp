#include "engine/scene.h"

#include "engine/game_object.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->destroyPending()) out.push_back(o.get());
  return out;
}

GameObject* Scene::find(const std::string& path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (GameObject* root : rootObjects())
    if (root->name == first) {
      if (slash == std::string::npos) return root;
      if (GameObject* hit = root->findChild(path.substr(slash + 1))) return hit;
    }
  return nullptr;
}

}  // namespace engine
