// The low-poly track pieces. Each fills the unit cube around the origin (-0.5 to 0.5 on every
// axis) so a template's scale gives its size (the lane markings excepted: they lie on the
// ground's top, in the ground's coordinates); the runner travels toward +z. Vertex colours are
// white where the material's colour should show and tinted for markings.
#pragma once
#include <string>
#include <vector>

#include "tools/common/mesh.h"

namespace tools {

struct TrackPiece {
  std::string name;
  Mesh mesh;
};

std::vector<TrackPiece> trackPieces();

}  // namespace tools
