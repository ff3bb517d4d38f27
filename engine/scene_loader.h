#pragma once
// Builds scene objects from JSON:
//   {"name": "Bar", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//    "components": [{"type": "Image", "fillAmount": 0}], "children": [...]}
// or a copy of a template file "prefabs/<name>.json":
//   {"template": "Gate", "name": "Gate1", "position": [0,0,20],
//    "override": {"GateController": {"value": 5}, "Label/Text": {"text": "+5"}}}
// or an object kept in a content file of its own (a level), the entry's other keys winning:
//   {"file": "levels/Level01.json", "active": false}
// Problems are reported with the file and the object's path and the rest still loads.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/codec.h"

namespace engine {

class World;
class Scene;
class GameObject;
class Transform;
class Component;

class SceneLoader {
 public:
  SceneLoader(World& world, Scene& scene, std::string file);
  // Builds each object description of the array under parent (or as roots); nothing runs yet.
  std::vector<GameObject*> buildAll(const nlohmann::json& nodes, Transform* parent = nullptr);
  GameObject* build(const nlohmann::json& node, Transform* parent = nullptr);
  // Resolves the references of everything built; call once before activating.
  void finish();
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  GameObject* buildObject(const nlohmann::json& node, Transform* parent, GameObject* templateRoot, int depth,
                          bool isTemplateRoot);
  void applyComponents(GameObject& go, const nlohmann::json& list, GameObject* templateRoot);
  void applyFields(Component& c, const nlohmann::json& fields, GameObject* templateRoot, bool skipType);
  void applyOverrides(GameObject& root, const nlohmann::json& overrides);
  void report(const std::string& where, const std::string& message);
  // A content file's object (a template, an object kept in its own file), read and parsed once
  // per load; null, reported once under `where`, when unusable.
  const nlohmann::json* document(const std::string& path, const std::string& where);
  LoadContext contextFor(GameObject& go, GameObject* templateRoot);

  World& world_;
  Scene& scene_;
  std::string file_;
  LoadContext ctx_;
  std::vector<std::string> errors_;
  std::map<std::string, nlohmann::json> documents_;  // by content path; null for one that failed
};

}  // namespace engine
