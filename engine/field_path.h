#pragma once
// Reads and writes reflected fields by a dotted path, following references:
//   "SplashScene.ProgressBar.fillAmount" = the first SplashScene's ProgressBar, then its fillAmount.
// A segment after an object reference names a component type on that object. The last segment
// may also name a pose value of the component's object ("position", "localPosition",
// "eulerAngles", "localScale"), read-only, so a run can show where things went.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class World;
class Component;
struct FieldInfo;

struct FieldPath {
  Component* owner = nullptr;      // the component holding the last field
  const FieldInfo* field = nullptr;
  std::string poseField;           // set instead of `field`: a pose value of the owner's transform
  bool empty = false;              // a reference on the way was empty: the value reads as null
  std::string error;               // an unknown type or field, named with its segment
  bool ok() const { return error.empty(); }
};

// Checks the first two segments against the type table, without a running scene.
std::string checkFieldPath(const World& world, const std::string& path);
FieldPath resolveFieldPath(World& world, const std::string& path);
// The field's value as a dump shows it; throws std::invalid_argument for an unknown path.
nlohmann::json readFieldPath(World& world, const std::string& path);
// The same, or null when the loaded scenes have no such type or field right now (for watchers).
nlohmann::json peekFieldPath(World& world, const std::string& path);
// Sets the field from JSON; references resolve as object paths in the loaded scenes.
void writeFieldPath(World& world, const std::string& path, const nlohmann::json& value);

}  // namespace engine
