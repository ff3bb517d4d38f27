/*
 * Hands the caller's registry to the register function of one subsystem after another and adds
 * Fracture to it directly, so a single call fills the registry with them all.
 */
#include "engine/register_engine_types.h"

#include "engine/camera/register_camera_types.h"
#include "engine/fracture/fracture.h"
#include "engine/mesh/register_mesh_types.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/register_physics_types.h"
#include "engine/type_registry.h"
#include "engine/ui/register_ui_types.h"

namespace engine {

void registerEngineTypes(TypeRegistry& types) {
  registerUiTypes(types);
  registerMeshTypes(types);
  registerPhysicsTypes(types);
  types.add<Fracture>();
  registerCameraTypes(types);
  registerNavTypes(types);
}

}  // namespace engine
