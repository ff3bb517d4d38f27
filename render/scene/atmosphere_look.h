#pragma once
// The frame's sky and fog: the scene's Atmosphere when it has one (its sky overhead, its horizon
// and fog), else the renderer's own look with the camera's background overhead.
#include "render/scene/draw_list.h"
#include "render/scene/look.h"

namespace engine {
class World;
}

namespace render {

// `look` and `camera` as the frame is to be drawn.
void applyAtmosphere(const engine::World& world, Look& look, CameraView& camera);

}  // namespace render
