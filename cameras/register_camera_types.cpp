/*
 * Adds the camera components to the engine's type registry; a new component needs its own line
 * here.
 */
#include "cameras/register_camera_types.h"

#include "cameras/camera_follow.h"
#include "cameras/camera_follow_forward.h"
#include "engine/type_registry.h"

namespace cameras {

void registerCameraTypes(engine::TypeRegistry& types) {
  types.add<CameraFollow>();
  types.add<CameraFollowForward>();
  types.add<CameraLimitValues>();
}

}  // namespace cameras
