/*
 * Provides the vector arithmetic and the Mesh methods that build up its flat arrays. The quad and
 * coloured variants go through the plain addVertex, which pushes a position and a normal together
 * so that the two lists stay in step. Colours are kept in a separate list that the coloured
 * overloads fill.
 */
#include "tools/common/mesh.h"

#include <cmath>

namespace tools {

Vec3 sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 scale(const Vec3& a, float s) { return {a[0] * s, a[1] * s, a[2] * s}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 normalize(const Vec3& a) {
  float len = std::sqrt(dot(a, a));
  // A zero-length vector stays zero instead of dividing by zero, so a collapsed quad gets a zero
  // normal.
  return len > 0 ? scale(a, 1 / len) : Vec3{0, 0, 0};
}

uint32_t Mesh::addVertex(const Vec3& p, const Vec3& n) {
  positions.push_back(p);
  normals.push_back(n);
  return uint32_t(positions.size() - 1);
}

uint32_t Mesh::addVertex(const Vec3& p, const Vec3& n, const Vec3& c) {
  colors.push_back(c);
  return addVertex(p, n);
}

void Mesh::addTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void Mesh::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  // The diagonals' cross product gives one normal even for a slightly warped quad.
  Vec3 n = normalize(cross(sub(c, a), sub(d, b)));
  uint32_t i = addVertex(a, n), j = addVertex(b, n), k = addVertex(c, n), l = addVertex(d, n);
  // Both triangles share the diagonal a-c and keep the a-b-c-d winding.
  addTriangle(i, j, k);
  addTriangle(i, k, l);
}

void Mesh::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& color) {
  size_t first = positions.size();
  addQuad(a, b, c, d);
  // Earlier vertices without a colour are filled with this one so that the new colours line up:
  // after one plain quad, a coloured quad leaves 8 colours.
  colors.resize(first, color);
  colors.resize(positions.size(), color);
}

void Mesh::append(const Mesh& other) {
  // Must be read before the positions grow; with 4 vertices present, the other mesh's index 2
  // becomes 6.
  uint32_t base = uint32_t(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

Vec3 Box::center() const { return scale(add(min, max), 0.5f); }
Vec3 Box::size() const { return sub(max, min); }

}  // namespace tools
