#pragma once
// A font baked into one single-channel atlas at start-up (printable ASCII), with a block of full
// coverage in a corner so plain rectangles draw from the same texture as text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace render {

struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // atlas texels, y down
  float xoff = 0, yoff = 0;              // from the pen to the glyph's top-left, y down
  float advance = 0;
};

class FontAtlas {
 public:
  static constexpr int kFirst = 32, kCount = 95;

  // Empty (no glyphs, still a solid block) when the font file cannot be read or baked; the
  // reason is in error().
  static FontAtlas bake(const std::string& ttfPath, float pixelHeight, int size = 1024);

  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  float pixelHeight() const { return pixelHeight_; }
  float ascent() const { return ascent_; }
  bool hasGlyphs() const { return hasGlyphs_; }
  const std::string& error() const { return error_; }
  // Null for code points outside the baked range.
  const Glyph* glyph(std::uint32_t codePoint) const;
  // Texel centre of the solid block, as a texture coordinate.
  float solidU() const { return solidU_; }
  float solidV() const { return solidV_; }

 private:
  int size_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::array<Glyph, kCount> glyphs_{};
  float pixelHeight_ = 0, ascent_ = 0;
  bool hasGlyphs_ = false;
  std::string error_;
  float solidU_ = 0, solidV_ = 0;
};

// The next code point of UTF-8 text from i (advancing i); a broken byte reads as U+FFFD.
std::uint32_t nextCodePoint(const std::string& s, size_t& i);

}  // namespace render
