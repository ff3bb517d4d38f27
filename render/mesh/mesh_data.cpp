#include "render/mesh/mesh_data.h"

namespace render {

using engine::Vec3;

void MeshData::addBox(Vec3 lo, Vec3 hi) {
  // Each face: its normal, then two axes spanning it; corners counter-clockwise seen from outside.
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  Vec3 center = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  for (const Face& f : faces) {
    auto base = static_cast<std::uint16_t>(vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& c : corners) {
      Vec3 dir = f.n + f.u * c[0] + f.v * c[1];
      vertices.push_back({center + engine::scaled(dir, half), f.n});
    }
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
  }
}

}  // namespace render
