/*
 * Describes a reference's target for a dump: null without a target, the component type's own
 * dumpAs form if it has one, else the object's name and active flag.
 */
#include "engine/ref_codec.h"

#include "engine/reflection.h"

namespace engine {

nlohmann::json dumpReference(const Object* target) {
  if (!target) return nullptr;
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  if (const auto* c = dynamic_cast<const Component*>(target)) {
    if (c->typeInfo().dumpAs) return c->typeInfo().dumpAs(*c);
    go = &c->gameObject();
  }
  if (!go) return nullptr;
  return {{"name", go->name}, {"active", go->activeSelf()}};
}

}  // namespace engine
