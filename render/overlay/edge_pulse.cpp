#include "render/overlay/edge_pulse.h"

#include <algorithm>

namespace render {

void appendEdgePulse(Overlay& overlay, int width, int height, float strength, engine::Color color) {
  if (!(strength > 0) || width <= 0 || height <= 0) return;
  strength = std::min(strength, 1.f);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float reach = std::max(4.f, 0.035f * std::min(w, h)) * strength;
  constexpr int kBands = 4;
  for (int i = 0; i < kBands; ++i) {
    // Band i covers the outer (i + 1) / kBands of the reach, so the overlaps darken the rim.
    float t = reach * static_cast<float>(i + 1) / kBands;
    engine::Color c = color;
    c.a = color.a * strength / kBands;
    overlay.boxes.push_back({{{0, 0}, {w, t}}, c});
    overlay.boxes.push_back({{{0, h - t}, {w, t}}, c});
    overlay.boxes.push_back({{{0, t}, {t, h - 2 * t}}, c});
    overlay.boxes.push_back({{{w - t, t}, {t, h - 2 * t}}, c});
  }
}

}  // namespace render
