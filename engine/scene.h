#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class World;

// One loaded scene: it owns its objects (at every depth) in creation order.
class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex)
      : name_(std::move(name)), buildIndex_(buildIndex), world_(world) {}
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  World& world() const { return world_; }
  std::vector<GameObject*> rootObjects() const;
  // "Canvas/Menu/Start": a root by name, then children by name.
  GameObject* find(const std::string& path) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // The roots by name, for many look-ups in a row while no object is added, removed or moved
  // (a load resolving its references): each look-up then costs its path, not the scene.
  class RootIndex {
   public:
    explicit RootIndex(const Scene& scene);
    GameObject* find(const std::string& path) const;  // as Scene::find
    size_t objectCount() const { return objectCount_; }

   private:
    std::unordered_map<std::string, std::vector<GameObject*>> roots_;
    size_t objectCount_ = 0;
  };
  // Template assets live in a scene whose objects never run.
  bool isAssetScene() const { return assets_; }

 private:
  friend class World;
  std::string name_;
  int buildIndex_;
  World& world_;
  bool assets_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
