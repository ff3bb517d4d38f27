// A small software rasteriser for looking at generated meshes without a window: flat-shaded,
// depth-tested, orthographic.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/mesh.h"

namespace tools {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // row-major from the top
};

enum class View { Front, Iso };

// Meshes side by side in a grid of square cells of `cell` pixels, each fitted to its cell.
Image renderGrid(const std::vector<Mesh>& meshes, View view, int cell, int columns);

// Throws std::runtime_error when the PNG cannot be written.
void writePng(const Image& image, const std::string& path);

}  // namespace tools
