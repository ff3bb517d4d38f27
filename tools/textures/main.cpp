// Tiling grey textures for scrolling surfaces: a texture's grey shares the surface between a
// renderer's two colours. Each tile repeats seamlessly on both axes; the first axis (x, columns)
// runs back down the track, so the arrows point along the run.
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/cli/command_line.h"

namespace {

constexpr int kSize = 64;
constexpr int kSamples = 4;  // per axis, for smooth edges

// 1 inside the shape, 0 outside, at (u, v) in [0, 1).
using Shape = std::function<bool(double u, double v)>;

// Two chevrons per tile, tips toward u = 0.
bool arrows(double u, double v) {
  const double across = std::fabs(v - 0.5) * 2;  // 0 on the middle line, 1 at the edges
  const double along = std::fmod(u * 2, 1.0);
  const double start = 0.15 + 0.45 * across;
  return across < 0.8 && along >= start && along < start + 0.28;
}

// Diagonal bands, a conveyor belt's ribs.
bool stripes(double u, double v) { return std::fmod(u * 2 + v, 1.0) < 0.45; }

std::vector<std::uint8_t> draw(const Shape& inside) {
  std::vector<std::uint8_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside((x + (sx + 0.5) / kSamples) / kSize, (y + (sy + 0.5) / kSamples) / kSize) ? 1 : 0;
      pixels[static_cast<size_t>(y * kSize + x)] =
          static_cast<std::uint8_t>((hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  CLI::App app{"textures: draws the tiling textures of scrolling surfaces as PNG files"};
  app.add_option("out_dir", outDir, "folder to write the files into")->required();
  if (auto done = platform::parseCommandLine(app, argc, argv)) return *done;
  struct Tile {
    const char* name;
    Shape shape;
  };
  const Tile tiles[] = {{"arrows", arrows}, {"stripes", stripes}};
  for (const Tile& t : tiles) {
    const std::string file = outDir + "/" + t.name + ".png";
    std::vector<std::uint8_t> pixels = draw(t.shape);
    if (!stbi_write_png(file.c_str(), kSize, kSize, 1, pixels.data(), kSize)) {
      std::fprintf(stderr, "textures: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
