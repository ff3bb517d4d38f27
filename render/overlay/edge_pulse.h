#pragma once
// A vibration shown as a glow along the four edges of the window: bands that are widest and
// most opaque at the outer edge, scaled by the pulse's strength (0..1).
#include "render/overlay/overlay.h"

namespace render {

void appendEdgePulse(Overlay& overlay, int width, int height, float strength, engine::Color color);

}  // namespace render
