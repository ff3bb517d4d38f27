// A TrueType font file read with stb_truetype: glyph outlines flattened to polygons, metrics.
#pragma once
#include <stb_truetype.h>

#include <array>
#include <string>
#include <vector>

namespace tools {

using Point2 = std::array<double, 2>;
using Contour = std::vector<Point2>;

class Font {
 public:
  // Throws std::runtime_error naming the file when it is missing or not a font.
  explicit Font(const std::string& path);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  bool hasGlyph(int codepoint) const;
  // The glyph's contours in font units (y up), quadratic and cubic pieces flattened into
  // segments no longer than `step` font units; no point repeats its neighbour.
  std::vector<Contour> contours(int codepoint, double step) const;
  int unitsPerEm() const;
  const stbtt_fontinfo& info() const { return info_; }
  const unsigned char* data() const { return bytes_.data(); }

 private:
  std::string path_;
  std::vector<unsigned char> bytes_;
  stbtt_fontinfo info_{};
};

}  // namespace tools
