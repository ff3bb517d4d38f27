#include "render/scene/atmosphere_look.h"

#include "engine/camera/atmosphere.h"
#include "engine/world.h"

namespace render {

void applyAtmosphere(const engine::World& world, Look& look, CameraView& camera) {
  for (const engine::Atmosphere* a : world.findObjectsOfType<engine::Atmosphere>()) {
    if (!a->enabled()) continue;
    camera.background = a->skyColor;
    look.horizon = {a->horizonColor.r, a->horizonColor.g, a->horizonColor.b};
    // A reach of nothing would fog the camera's own nose; a designer's typo stays drawable.
    if (a->fogReach > 0.05f) look.fogReach = a->fogReach;
    return;
  }
}

}  // namespace render
