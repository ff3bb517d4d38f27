#pragma once
// Where the sun's shadow map looks: an orthographic box along the light, centred where the
// camera looks at the ground, so the shadows a player can see get the map's full resolution.
#include "engine/math.h"
#include "render/math/mat4.h"

namespace render {

struct LightFrame {
  Mat4 viewProj;       // world to the light's clip space (x, y, depth all in -1..1)
  engine::Vec3 focus;  // the box's centre
  float halfSize = 0;  // of the box across the light, in world units
};

// toLight points from surfaces toward the sun. The box is halfSize across and reaches depth
// units both ways along the light; its centre moves in whole shadow-map texels (mapSize wide)
// so the edges of shadows do not crawl while the camera glides.
LightFrame lightFrame(engine::Vec3 eye, const engine::Quat& cameraRotation, engine::Vec3 toLight, float halfSize,
                      float depth, int mapSize);

}  // namespace render
