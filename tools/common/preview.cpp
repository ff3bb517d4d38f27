/*
 * Turns meshes into an RGB image on the CPU and saves such images as PNG. renderGrid allocates the
 * pixels and one depth buffer of the same size, then has drawMesh fill one cell per mesh. Both
 * buffers are indexed by y * width + x, so a pixel and its depth must be updated together. Larger
 * z is nearer the viewer.
 */
#include "tools/common/preview.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "tools/common/mesh_checks.h"

namespace tools {
namespace {

// Iso turns about the y axis, then tips the top toward the viewer. The final z is computed after y
// because y still needs the z from the first turn.
Vec3 turn(const Vec3& p, View view) {
  if (view == View::Front) return p;
  const float yaw = -0.6f, pitch = 0.45f;
  float x = p[0] * std::cos(yaw) + p[2] * std::sin(yaw), z = -p[0] * std::sin(yaw) + p[2] * std::cos(yaw);
  float y = p[1] * std::cos(pitch) - z * std::sin(pitch);
  z = p[1] * std::sin(pitch) + z * std::cos(pitch);
  return {x, y, z};
}

void drawMesh(Image& img, std::vector<float>& depth, const Mesh& source, View view, int x0, int y0, int cell) {
  Mesh mesh = source;
  for (auto& p : mesh.positions) p = turn(p, view);
  for (auto& n : mesh.normals) n = turn(n, view);
  Box box = boundsOf(mesh);
  // The floor keeps a mesh without width or height from dividing by zero. With cell 160 and extent
  // 1.2 the scale is 136 / 1.2, about 113 pixels per unit.
  float extent = std::max({box.size()[0], box.size()[1], 1e-6f});
  float pixels = cell * 0.85f / extent;
  Vec3 mid = box.center();
  const Vec3 light = normalize({0.4f, 0.6f, 0.7f});
  auto project = [&](const Vec3& p) {
    return Vec3{x0 + cell / 2.0f + (p[0] - mid[0]) * pixels, y0 + cell / 2.0f - (p[1] - mid[1]) * pixels, p[2]};
  };
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vec3 a = project(mesh.positions[mesh.indices[t]]), b = project(mesh.positions[mesh.indices[t + 1]]),
         c = project(mesh.positions[mesh.indices[t + 2]]);
    float area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (area >= 0) continue;  // screen y points down: front faces have negative area here
    Vec3 n = mesh.normals[mesh.indices[t]];
    float shade = 0.25f + 0.75f * std::max(0.0f, dot(n, light));
    Vec3 base = mesh.colors.empty() ? Vec3{0.9f, 0.75f, 0.3f} : mesh.colors[mesh.indices[t]];
    // Clamping to the cell keeps a triangle out of its neighbours: x0 = 160 and cell = 160 allow
    // columns 160 to 319.
    int minX = std::max(x0, int(std::floor(std::min({a[0], b[0], c[0]}))));
    int maxX = std::min(x0 + cell - 1, int(std::ceil(std::max({a[0], b[0], c[0]}))));
    int minY = std::max(y0, int(std::floor(std::min({a[1], b[1], c[1]}))));
    int maxY = std::min(y0 + cell - 1, int(std::ceil(std::max({a[1], b[1], c[1]}))));
    for (int y = minY; y <= maxY; ++y)
      for (int x = minX; x <= maxX; ++x) {
        float px = x + 0.5f, py = y + 0.5f;
        // Barycentric weights at the pixel centre; dividing by the negative area makes them
        // positive inside the triangle.
        float w0 = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) / area;
        float w1 = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) / area;
        float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        float z = w0 * a[2] + w1 * b[2] + w2 * c[2];
        float& d = depth[size_t(y) * img.width + x];
        if (z <= d) continue;
        d = z;
        uint8_t* px8 = &img.rgb[(size_t(y) * img.width + x) * 3];
        for (int k = 0; k < 3; ++k) px8[k] = uint8_t(std::clamp(base[k] * shade, 0.0f, 1.0f) * 255);
      }
  }
}

}  // namespace

Image renderGrid(const std::vector<Mesh>& meshes, View view, int cell, int columns) {
  Image img;
  // Rounds up: 12 meshes in 10 columns take 2 rows. columns must be above zero.
  int rows = int((meshes.size() + columns - 1) / columns);
  img.width = cell * std::min<int>(columns, int(meshes.size()));
  img.height = cell * std::max(rows, 1);
  img.rgb.assign(size_t(img.width) * img.height * 3, 40);
  std::vector<float> depth(size_t(img.width) * img.height, -std::numeric_limits<float>::infinity());
  for (size_t i = 0; i < meshes.size(); ++i)
    drawMesh(img, depth, meshes[i], view, int(i % columns) * cell, int(i / columns) * cell, cell);
  return img;
}

void writePng(const Image& image, const std::string& path) {
  if (!stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3))
    throw std::runtime_error(path + ": cannot write");
}

}  // namespace tools
