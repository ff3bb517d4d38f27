#pragma once
// The lighting and atmosphere of a frame: a bright, warm sun from the upper left behind the
// camera, a sky-blue hemisphere fill, and fog that reaches the horizon colour near the far end.
// The sun casts shadows over the stretch of track in front of the camera. A scene's Atmosphere
// replaces the horizon and the fog's reach for its frames (atmosphere_look.h).
#include "engine/math.h"

namespace render {

struct Look {
  engine::Vec3 toLight{-0.3f, 0.75f, -0.6f};  // direction from a surface toward the sun
  engine::Vec3 lightColor{0.5f, 0.48f, 0.44f};
  engine::Vec3 skyAmbient{0.68f, 0.72f, 0.80f};
  engine::Vec3 groundAmbient{0.42f, 0.38f, 0.40f};
  engine::Vec3 horizon{0.72f, 0.87f, 1.0f};
  float fogReach = 0.55f;  // fraction of the far plane where fog is about two thirds in
  float shadowReach = 22;  // half the width of ground the sun's shadow map covers, in units
  float shadowDepth = 80;  // how far above and below that ground shadow casters are caught
  bool shadows = true;     // false: no shadow pass (a low-end device's lighter drawing)
};

}  // namespace render
