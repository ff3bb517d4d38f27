// Building blocks for the low-poly track pieces: bevelled boxes, extruded outlines laid along
// any axis, and vertex colouring.
#pragma once
#include "tools/common/mesh.h"
#include "tools/glyphs/font.h"

namespace tools {

// An outline in the xy plane (either way round; holes the other way) extruded along z
// between z0 and z1.
Mesh prism(const std::vector<Contour>& loops, float z0, float z1, float bevel);

// A box between the two corners with every edge chamfered by `bevel` (0: sharp).
Mesh bevelledBox(const Vec3& min, const Vec3& max, float bevel);

// A regular polygon of `sides` corners, counter-clockwise, the first at angle `start` (radians).
Contour circle(double cx, double cy, double radius, int sides, double start = 0);

// The mesh turned so its z axis becomes `newZ` ('x' or 'y'), keeping it right-handed and
// wound outward.
Mesh alongAxis(const Mesh& mesh, char newZ);

// Stretched on x and y about the origin to reach exactly ±0.5 on both.
Mesh fittedAcross(const Mesh& mesh);

Mesh moved(const Mesh& mesh, const Vec3& by);

// One flat coloured quad (a-b-c-d counter-clockwise from its front), for markings laid a hair
// above a face.
Mesh decal(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& color);

// Every vertex the same colour; faces whose normal points up get `top` instead when given.
void paint(Mesh& mesh, const Vec3& color);
void paintTop(Mesh& mesh, const Vec3& top);

}  // namespace tools
