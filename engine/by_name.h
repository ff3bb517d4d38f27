#pragma once
// Reaching components by their registered type and operation names, for code that must work
// whether or not the type is built into this game (parts of other subsystems).
#include <string>

namespace engine {

class World;
class GameObject;
class Component;

// The first live component of `go` of the type named `type`, or null.
Component* componentNamed(const GameObject& go, const std::string& type);
// Whether `go` carries a component of the type named `type`.
inline bool hasComponentNamed(const GameObject& go, const std::string& type) {
  return componentNamed(go, type) != nullptr;
}
// Calls `op` on every live component of `go` that registers it; returns whether one did.
bool callOnObject(GameObject& go, const std::string& op);
// The first live component in the loaded scenes of the type named `type` that registers `op`, or null.
Component* operationOwner(World& world, const std::string& type, const std::string& op);
// Calls `op` on that component; returns whether there was one.
bool callOnSceneType(World& world, const std::string& type, const std::string& op);
// The object the reference field `field` of the component named `type` on `go` points at (for a
// component reference, its object), or null.
GameObject* referencedObject(GameObject& go, const std::string& type, const std::string& field);

}  // namespace engine
