#include "tools/glyphs/extrude.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/glyphs/tessellate.h"

namespace tools {
namespace {

Point2 leftNormal(const Point2& from, const Point2& to) {
  double dx = to[0] - from[0], dy = to[1] - from[1], len = std::hypot(dx, dy);
  return len > 0 ? Point2{-dy / len, dx / len} : Point2{0, 0};
}

// The point moved toward the filled side (left of travel on every loop) so that both of its
// edges end up `by` away; sharp corners are held back so the rim cannot shoot across a stroke.
Point2 inset(const Point2& prev, const Point2& p, const Point2& next, double by) {
  Point2 n1 = leftNormal(prev, p), n2 = leftNormal(p, next);
  Point2 m{n1[0] + n2[0], n1[1] + n2[1]};
  double len = std::hypot(m[0], m[1]);
  if (len < 1e-9) return {p[0] + n1[0] * by, p[1] + n1[1] * by};
  m = {m[0] / len, m[1] / len};
  double reach = by / std::max(m[0] * n1[0] + m[1] * n1[1], 0.35);
  return {p[0] + m[0] * reach, p[1] + m[1] * reach};
}

Vec3 at(const Point2& p, float z) { return {float(p[0]), float(p[1]), z}; }

}  // namespace

Mesh extrude(const std::vector<Contour>& loops, const ExtrudeSettings& s) {
  float front = s.depth / 2, back = -s.depth / 2;
  float rimFront = front - s.bevel, rimBack = back + s.bevel;

  std::vector<Point2> flat, insetFlat;
  for (const Contour& loop : loops)
    for (size_t i = 0; i < loop.size(); ++i) {
      flat.push_back(loop[i]);
      insetFlat.push_back(
          inset(loop[(i + loop.size() - 1) % loop.size()], loop[i], loop[(i + 1) % loop.size()], s.bevel));
    }

  // The faces are triangulated where they lie, on the inset rims, so no triangle folds over
  // where a rim curves inward. Where strokes taper to a point the rims of both sides cross:
  // the whole shape then takes a narrower chamfer, down to none.
  std::vector<Contour> insetLoops;
  size_t next = 0;
  for (const Contour& loop : loops) {
    insetLoops.emplace_back(insetFlat.begin() + long(next), insetFlat.begin() + long(next + loop.size()));
    next += loop.size();
  }
  std::vector<std::array<uint32_t, 3>> tris;
  try {
    tris = triangulate(s.bevel > 0 ? insetLoops : loops);
  } catch (const std::runtime_error&) {
    if (s.bevel <= 0) throw;
    return extrude(loops, {s.depth, s.bevel > 0.004f ? s.bevel / 2 : 0.0f});
  }

  Mesh mesh;
  uint32_t frontBase = uint32_t(mesh.positions.size());
  for (const Point2& p : insetFlat) mesh.addVertex(at(p, front), {0, 0, 1});
  for (auto& t : tris) mesh.addTriangle(frontBase + t[0], frontBase + t[1], frontBase + t[2]);
  uint32_t backBase = uint32_t(mesh.positions.size());
  for (const Point2& p : insetFlat) mesh.addVertex(at(p, back), {0, 0, -1});
  for (auto& t : tris) mesh.addTriangle(backBase + t[0], backBase + t[2], backBase + t[1]);

  // Seen from outside, a rim quad runs along the edge low side first: (a low, b low, b high, a high).
  size_t first = 0;
  for (const Contour& loop : loops) {
    for (size_t i = 0; i < loop.size(); ++i) {
      size_t a = first + i, b = first + (i + 1) % loop.size();
      if (s.bevel <= 0) {
        mesh.addQuad(at(flat[a], back), at(flat[b], back), at(flat[b], front), at(flat[a], front));
        continue;
      }
      mesh.addQuad(at(flat[a], rimFront), at(flat[b], rimFront), at(insetFlat[b], front), at(insetFlat[a], front));
      mesh.addQuad(at(flat[a], rimBack), at(flat[b], rimBack), at(flat[b], rimFront), at(flat[a], rimFront));
      mesh.addQuad(at(insetFlat[a], back), at(insetFlat[b], back), at(flat[b], rimBack), at(flat[a], rimBack));
    }
    first += loop.size();
  }
  return mesh;
}

}  // namespace tools
