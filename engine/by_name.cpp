/*
 * Looks up components, operations and reference fields by their text names at run time. Lookups by
 * type go from the type registry to a component and then to its operation or field, and a name
 * that is not found yields null or false instead of an error.
 */
#include "engine/by_name.h"

#include "engine/engine.h"

namespace engine {

Component* componentNamed(const GameObject& go, const std::string& type) {
  const TypeInfo* info = go.world().types().find(type);
  return info ? go.getComponent(*info) : nullptr;
}

bool callOnObject(GameObject& go, const std::string& op) {
  bool called = false;
  for (auto& c : go.components())
    if (!c->destroyPending() && c->hasOperation(op)) {
      c->callOperation(op);
      called = true;
    }
  return called;
}

Component* operationOwner(World& world, const std::string& type, const std::string& op) {
  const TypeInfo* info = world.types().find(type);
  Component* c = info ? world.findObjectOfType(*info) : nullptr;
  return c && c->hasOperation(op) ? c : nullptr;
}

bool callOnSceneType(World& world, const std::string& type, const std::string& op) {
  Component* c = operationOwner(world, type, op);
  if (c) c->callOperation(op);
  return c != nullptr;
}

GameObject* referencedObject(GameObject& go, const std::string& type, const std::string& field) {
  Component* c = componentNamed(go, type);
  const FieldInfo* f = c ? c->typeInfo().field(field) : nullptr;
  // A field can be registered without a target function, and then there is nothing to follow.
  if (!f || !f->target) return nullptr;
  Object* target = f->target(*c);
  // An unset reference gives a null target, which both casts pass on as null.
  if (auto* obj = dynamic_cast<GameObject*>(target)) return obj;
  if (auto* comp = dynamic_cast<Component*>(target)) return &comp->gameObject();
  return nullptr;
}

}  // namespace engine
