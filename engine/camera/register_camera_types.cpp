/*
 * Adds the camera and atmosphere component types to the registry the caller passes in.
 */
#include "engine/camera/register_camera_types.h"

#include "engine/camera/atmosphere.h"
#include "engine/camera/camera.h"
#include "engine/type_registry.h"

namespace engine {

void registerCameraTypes(TypeRegistry& types) {
  types.add<Camera>();
  types.add<Atmosphere>();
}

}  // namespace engine
