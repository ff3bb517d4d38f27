#pragma once
// A font baked into one single-channel atlas at start-up (printable ASCII, and the numeral
// styles' digits from fonts of their own), with a block of full coverage in a corner so plain
// rectangles draw from the same texture as text.
#include <array>
#include <cstdint>
#include <map>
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

  // Code points taken from another font, drawn at the same pixel height (the Arabic-Indic and
  // Devanagari digits of the numeral-style labels).
  struct ExtraGlyphs {
    std::string ttfPath;
    std::vector<std::uint32_t> codePoints;
  };

  // Empty (no glyphs, still a solid block) when the font file cannot be read or baked; the
  // reason is in error(). An extra font that cannot be read leaves its code points out and says
  // so in extraErrors().
  static FontAtlas bake(const std::string& ttfPath, float pixelHeight, int size = 1024,
                        const std::vector<ExtraGlyphs>& extra = {});
  // The extra fonts beside `ttfPath` in its folder: Noto Sans Arabic and Devanagari (bold) for
  // their ten digits.
  static std::vector<ExtraGlyphs> numeralDigitFonts(const std::string& ttfPath);

  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  float pixelHeight() const { return pixelHeight_; }
  float ascent() const { return ascent_; }
  bool hasGlyphs() const { return hasGlyphs_; }
  const std::string& error() const { return error_; }
  const std::vector<std::string>& extraErrors() const { return extraErrors_; }
  // Null for code points outside the baked range.
  const Glyph* glyph(std::uint32_t codePoint) const;
  // Texel centre of the solid block, as a texture coordinate.
  float solidU() const { return solidU_; }
  float solidV() const { return solidV_; }

 private:
  // Where the next extra glyph goes: rows below the baked ones, filled left to right.
  struct Shelf {
    int x = 0, y = 0, rowHeight = 0;
  };
  void addExtra(const ExtraGlyphs& font, Shelf& shelf);

  int size_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::array<Glyph, kCount> glyphs_{};
  std::map<std::uint32_t, Glyph> extra_;
  std::vector<std::string> extraErrors_;
  float pixelHeight_ = 0, ascent_ = 0;
  bool hasGlyphs_ = false;
  std::string error_;
  float solidU_ = 0, solidV_ = 0;
};

// The next code point of UTF-8 text from i (advancing i); a broken byte reads as U+FFFD.
std::uint32_t nextCodePoint(const std::string& s, size_t& i);

}  // namespace render
