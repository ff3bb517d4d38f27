/*
 * Meshes start as 2D outlines extruded along z, and are then turned, shifted, stretched or
 * coloured. Boxes go through the same extrusion as free outlines, so winding and placement are
 * settled in one place. The reshaping functions return a changed copy, while the painting ones
 * edit the mesh they are given.
 */
#include "tools/pieces/shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/glyphs/extrude.h"

namespace tools {

Mesh prism(const std::vector<Contour>& loops, float z0, float z1, float bevel) {
  // Outlines drawn either way round come out wound outward.
  double area = 0;
  // Sums twice the signed area of all loops; holes run against their outline and only shrink the
  // total, so its sign still gives the outline's direction.
  for (const Contour& c : loops)
    for (size_t i = 0; i < c.size(); ++i) {
      const Point2& a = c[i];
      const Point2& b = c[(i + 1) % c.size()];
      area += a[0] * b[1] - b[0] * a[1];
    }
  std::vector<Contour> ccw = loops;
  if (area < 0)
    for (Contour& c : ccw) std::reverse(c.begin(), c.end());
  return moved(extrude(ccw, {z1 - z0, bevel}), {0, 0, (z0 + z1) / 2});
}

Mesh bevelledBox(const Vec3& min, const Vec3& max, float b) {
  // With no bevel the eight-corner outline below would hold every corner twice, so a plain
  // rectangle is used.
  if (b <= 0)
    return prism({{{min[0], min[1]}, {max[0], min[1]}, {max[0], max[1]}, {min[0], max[1]}}}, min[2], max[2], 0);
  Contour rect{{min[0] + b, min[1]}, {max[0] - b, min[1]}, {max[0], min[1] + b}, {max[0], max[1] - b},
               {max[0] - b, max[1]}, {min[0] + b, max[1]}, {min[0], max[1] - b}, {min[0], min[1] + b}};
  return prism({rect}, min[2], max[2], b);
}

Contour circle(double cx, double cy, double radius, int sides, double start) {
  Contour c;
  const double pi = 3.14159265358979323846;
  for (int i = 0; i < sides; ++i) {
    double a = start + 2 * pi * i / sides;
    c.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return c;
}

// An outline point (x, y) lands on (y, z) for 'x', and on (z, x) for any other value.
Mesh alongAxis(const Mesh& mesh, char newZ) {
  // Cyclic permutations of the axes are rotations, so winding stays outward.
  auto turn = [newZ](const Vec3& v) { return newZ == 'x' ? Vec3{v[2], v[0], v[1]} : Vec3{v[1], v[2], v[0]}; };
  Mesh out = mesh;
  for (auto& p : out.positions) p = turn(p);
  for (auto& n : out.normals) n = turn(n);
  return out;
}

Mesh fittedAcross(const Mesh& mesh) {
  float reach[2] = {0, 0};
  for (const auto& p : mesh.positions)
    for (int k = 0; k < 2; ++k) reach[k] = std::max(reach[k], std::abs(p[k]));
  float s[2] = {reach[0] > 0 ? 0.5f / reach[0] : 1, reach[1] > 0 ? 0.5f / reach[1] : 1};
  Mesh out = mesh;
  for (auto& p : out.positions) p = {p[0] * s[0], p[1] * s[1], p[2]};
  // Normals take the inverse scale to stay perpendicular to the stretched faces.
  for (auto& n : out.normals) n = normalize({n[0] / s[0], n[1] / s[1], n[2]});
  return out;
}

Mesh moved(const Mesh& mesh, const Vec3& by) {
  Mesh out = mesh;
  for (auto& p : out.positions) p = add(p, by);
  return out;
}

void paint(Mesh& mesh, const Vec3& color) { mesh.colors.assign(mesh.positions.size(), color); }

void paintTop(Mesh& mesh, const Vec3& top) {
  mesh.colors.resize(mesh.positions.size(), {1, 1, 1});
  // The limit takes in slopes up to about 45 degrees: a ramp rising 1 over 1 has a normal y of
  // 0.707 and is just included.
  for (size_t i = 0; i < mesh.positions.size(); ++i)
    if (mesh.normals[i][1] > 0.7f) mesh.colors[i] = top;
}

}  // namespace tools

namespace tools {

Mesh decal(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& color) {
  Mesh m;
  m.addQuad(a, b, c, d, color);
  return m;
}

}  // namespace tools
