#pragma once
// Geometry on the CPU side: triangles with a position, a normal and a colour per vertex (white
// where the material's colour shows, tinted for markings). Library meshes
// fill the unit box (-0.5..0.5 on each axis); the renderer stretches that box onto the
// MeshFilter's localBounds.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace render {

struct Vertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  engine::Vec3 color{1, 1, 1};
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  // An axis-aligned box from lo to hi, with flat normals per face.
  void addBox(engine::Vec3 lo, engine::Vec3 hi);
  // Per vertex, the mean of the distinct face directions meeting at its position: corners split
  // for flat shading move as one when pushed along these, so a contour has no gaps.
  std::vector<engine::Vec3> smoothNormals() const;
};

}  // namespace render
