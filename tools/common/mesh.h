// A triangle mesh as the generators build it and the checks read it back: flat arrays ready
// for a glTF primitive. Colours are optional (empty, or one per vertex).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

using Vec3 = std::array<float, 3>;

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec3> colors;
  std::vector<uint32_t> indices;

  uint32_t addVertex(const Vec3& p, const Vec3& n);
  uint32_t addVertex(const Vec3& p, const Vec3& n, const Vec3& c);
  void addTriangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat quad a-b-c-d, counter-clockwise seen from the side its normal points to.
  void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
  void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& color);
  void append(const Mesh& other);
  size_t triangleCount() const { return indices.size() / 3; }
};

struct Box {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 center() const;
  Vec3 size() const;
};

Vec3 sub(const Vec3& a, const Vec3& b);
Vec3 add(const Vec3& a, const Vec3& b);
Vec3 scale(const Vec3& a, float s);
Vec3 cross(const Vec3& a, const Vec3& b);
float dot(const Vec3& a, const Vec3& b);
Vec3 normalize(const Vec3& a);

}  // namespace tools
