#pragma once
// Reads and writes state by a dotted path, following references:
//   "SplashScene.ProgressBar.fillAmount"      the first SplashScene's ProgressBar, then its fillAmount
//   "Levels/Level01/Gate1:GateController.Value"  a component of the object at a scene path
//   "LevelManager.allNumbers[2].Value"        an entry of a list (a reference is followed further;
//                                             an entry of values reads on by key: "AllNumbers[0].value")
// A segment after an object names a component type on it, or one of the object's own values:
// "active" (its own switch), "activeInHierarchy", "name", "tag", "layer", or a pose value
// ("position", "localPosition", "eulerAngles", "localScale"). After a component, a segment names
// a reflected field, or, when the type has no field of that name, the component's "enabled", its
// object's pose value, or for an Animator its current "state". Only reflected fields, "enabled"
// and "active" can be written, and only as a whole.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class World;
class Component;
class GameObject;
struct FieldInfo;

struct FieldPath {
  Component* owner = nullptr;        // the component holding `field`, or whose `property` is read
  GameObject* object = nullptr;      // the object whose `property` is read
  const FieldInfo* field = nullptr;  // a reflected field named whole
  std::string property;              // a value that is not a reflected field ("enabled", "active", ...)
  nlohmann::json value;              // a value from inside a field (a list entry, an entry's key)
  bool inside = false;               // `value` holds the result
  bool empty = false;                // nothing there (an empty reference, a missing object or entry): null
  std::string error;                 // an unknown type or field, or a malformed path
  bool ok() const { return error.empty(); }
};

// Checks the form and the names that can be checked without a running scene.
std::string checkFieldPath(const World& world, const std::string& path);
FieldPath resolveFieldPath(World& world, const std::string& path);
// The value as a dump shows it; throws std::invalid_argument for an unknown path.
nlohmann::json readFieldPath(World& world, const std::string& path);
// The same, or null when the loaded scenes have no such type or field right now (for watchers).
nlohmann::json peekFieldPath(World& world, const std::string& path);
// Sets the value from JSON; references resolve as object paths in the loaded scenes.
void writeFieldPath(World& world, const std::string& path, const nlohmann::json& value);

}  // namespace engine
