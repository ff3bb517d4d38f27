#pragma once
// Reaching components of other subsystems (the crowds) by their registered names, so the rule
// engine works whether or not those types are built in.
#include <string>

#include "engine/engine.h"

namespace track {

// Calls `op` on every component of `go` that has it; returns whether one did.
inline bool callOnObject(engine::GameObject& go, const std::string& op) {
  bool called = false;
  for (auto& c : go.components())
    if (!c->destroyPending() && c->hasOperation(op)) {
      c->callOperation(op);
      called = true;
    }
  return called;
}

// Calls `op` on the first live component of the type named `type` in the loaded scenes.
inline bool callOnSceneType(engine::World& world, const std::string& type, const std::string& op) {
  const engine::TypeInfo* info = world.types().find(type);
  if (!info) return false;
  engine::Component* c = world.findObjectOfType(*info);
  if (!c || !c->hasOperation(op)) return false;
  c->callOperation(op);
  return true;
}

// The object a reference field `field` of the component named `type` on `go` points at.
inline engine::GameObject* referencedObject(engine::GameObject& go, const std::string& type, const std::string& field) {
  const engine::TypeInfo* info = go.world().types().find(type);
  engine::Component* c = info ? go.getComponent(*info) : nullptr;
  const engine::FieldInfo* f = c ? c->typeInfo().field(field) : nullptr;
  if (!f || !f->target) return nullptr;
  engine::Object* target = f->target(*c);
  if (auto* obj = dynamic_cast<engine::GameObject*>(target)) return obj;
  if (auto* comp = dynamic_cast<engine::Component*>(target)) return &comp->gameObject();
  return nullptr;
}

// Whether `go` carries a component of the type named `type`.
inline bool hasComponentNamed(const engine::GameObject& go, const std::string& type) {
  const engine::TypeInfo* info = go.world().types().find(type);
  return info && go.getComponent(*info);
}

}  // namespace track
