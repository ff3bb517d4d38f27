/*
 * Builds boxes face by face and derives the directions an outline is pushed along. Every face gets
 * its own four vertices, so its normal stays flat; smoothNormals then finds the split corners
 * again by position.
 */
#include "render/mesh/mesh_data.h"

#include <array>
#include <cmath>
#include <map>

namespace render {

using engine::Vec3;

void MeshData::addBox(Vec3 lo, Vec3 hi) {
  // Each face: its normal, then two axes spanning it; corners counter-clockwise seen from outside.
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  Vec3 center = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  for (const Face& f : faces) {
    // Indices count from the vertices already present, so boxes can be added to one mesh in turn.
    // Each box adds 24 vertices, and the total must stay within 16-bit indices.
    auto base = static_cast<std::uint16_t>(vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& c : corners) {
      Vec3 dir = f.n + f.u * c[0] + f.v * c[1];
      vertices.push_back({center + engine::scaled(dir, half), f.n});
    }
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
  }
}

std::vector<Vec3> MeshData::smoothNormals() const {
  // Positions within a ten-thousandth of a unit are one corner.
  auto key = [](Vec3 p) {
    return std::array<long, 3>{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
  };
  std::map<std::array<long, 3>, std::vector<Vec3>> directions;
  for (const Vertex& v : vertices) {
    std::vector<Vec3>& seen = directions[key(v.position)];
    const Vec3 n = v.normal.normalized();
    bool known = false;
    // Directions under about 2.6 degrees apart count as one, so a flat side made of several faces
    // does not outweigh its neighbours. A box corner sums three axes, giving about 0.577 on each.
    for (const Vec3& s : seen) known = known || engine::dot(s, n) > 0.999f;
    if (!known) seen.push_back(n);
  }
  std::vector<Vec3> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    Vec3 sum{};
    for (const Vec3& n : directions[key(v.position)]) sum = sum + n;
    // Opposite directions cancel to nearly zero and cannot be normalized, so the vertex keeps its
    // own normal.
    out.push_back(sum.length() > 1e-6f ? sum.normalized() : v.normal);
  }
  return out;
}

}  // namespace render
