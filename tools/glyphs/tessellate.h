// Glyph outlines to filled polygons, through GLU's tessellator.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tools/glyphs/font.h"

namespace tools {

// The area a glyph's contours fill under the non-zero rule, as loops that neither cross nor
// overlap: outer loops counter-clockwise, holes clockwise (seen with y up).
std::vector<Contour> fillBoundary(const std::vector<Contour>& contours);

// Triangles covering the loops, counter-clockwise, as indices into the loops' points taken in
// order. Uses only the loops' own points, so every loop edge is a triangle edge. Throws
// std::runtime_error when the loops cross (the tessellator would need new points).
std::vector<std::array<uint32_t, 3>> triangulate(const std::vector<Contour>& loops);

}  // namespace tools
