// A flat shape made solid: front and back faces with a chamfer round their rims and walls in
// between, closed and wound outward, with one normal per face.
#pragma once
#include "tools/common/mesh.h"
#include "tools/glyphs/font.h"

namespace tools {

struct ExtrudeSettings {
  float depth = 0.3f;   // along z, centred on z = 0
  float bevel = 0.02f;  // chamfer width and height; 0 for sharp edges
};

// `loops` as fillBoundary gives them, in final units. Throws std::runtime_error when they
// cannot be triangulated without new points.
Mesh extrude(const std::vector<Contour>& loops, const ExtrudeSettings& settings);

}  // namespace tools
