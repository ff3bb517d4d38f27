#include "render/scene/outline_bands.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
const engine::Color kInk{0.05f, 0.06f, 0.11f, 1};
}

OutlineBands outlineBands(engine::Color outline, float width) {
  // The edge is the outline's colour darkened most of the way to ink, so it stays in its family.
  const engine::Color edge{kInk.r + (outline.r - kInk.r) * 0.25f, kInk.g + (outline.g - kInk.g) * 0.25f,
                           kInk.b + (outline.b - kInk.b) * 0.25f, 1};
  const float rim = std::max(1.5f, width * 0.45f);
  return {{{edge, width + rim, 0.5f}, {outline, width, 0.5f}}};
}

float boxDepthAlong(const Mat4& model, engine::Vec3 dir) {
  float depth = 0;
  for (int c = 0; c < 3; ++c)
    depth += std::fabs(model.at(0, c) * dir.x + model.at(1, c) * dir.y + model.at(2, c) * dir.z);
  return depth;
}

}  // namespace render
