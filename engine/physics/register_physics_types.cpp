/*
 * Adds the box and sphere colliders and the rigid body to the type registry passed in.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/type_registry.h"

namespace engine {

void registerPhysicsTypes(TypeRegistry& types) {
  types.add<BoxCollider>();
  types.add<SphereCollider>();
  types.add<Rigidbody>();
}

}  // namespace engine
