/*
 * Bakes a run of consecutive code points from a TrueType file into a square grey atlas, and
 * decodes UTF-8 into the code points glyph() takes. When the font fails, bake() sets error_ but
 * still writes the solid block, so plain fills keep working while glyph() returns null.
 */
#include "render/text/font_atlas.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace render {

namespace {

constexpr int kSolid = 4;  // texels on a side of the solid block

}  // namespace

FontAtlas FontAtlas::bake(const std::string& ttfPath, float pixelHeight, int size) {
  FontAtlas a;
  a.size_ = size;
  a.pixelHeight_ = pixelHeight;
  a.pixels_.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  std::ifstream in(ttfPath, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (ttf.empty()) {
    a.error_ = ttfPath + ": cannot read the font";
  } else if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    a.error_ = ttfPath + ": not a TrueType font";
  } else {
    // Leave the last rows free for the solid block.
    std::vector<stbtt_bakedchar> baked(kCount);
    // The result is positive only when every character fitted, so a partial bake counts as a
    // failure. At size 512 glyphs get rows 0 to 506, row 507 stays empty and the block starts at
    // 508.
    int used = stbtt_BakeFontBitmap(ttf.data(), 0, pixelHeight, a.pixels_.data(), size, size - kSolid - 1, kFirst,
                                    kCount, baked.data());
    if (used <= 0) {
      a.error_ = ttfPath + ": the atlas is too small for the font at this size";
    } else {
      int ascent = 0, descent = 0, gap = 0;
      stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
      a.ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
      for (int i = 0; i < kCount; ++i) {
        const stbtt_bakedchar& b = baked[static_cast<size_t>(i)];
        a.glyphs_[static_cast<size_t>(i)] = {float(b.x0), float(b.y0), float(b.x1), float(b.y1), b.xoff, b.yoff, b.xadvance};
      }
      a.hasGlyphs_ = true;
    }
  }
  for (int y = size - kSolid; y < size; ++y)
    for (int x = size - kSolid; x < size; ++x) a.pixels_[static_cast<size_t>(y) * size + x] = 255;
  // The block's centre: 510 / 512 at size 512, two texels from each edge, so a linearly filtered
  // lookup reads only 255.
  a.solidU_ = (static_cast<float>(size) - kSolid * 0.5f) / static_cast<float>(size);
  a.solidV_ = a.solidU_;
  return a;
}

const Glyph* FontAtlas::glyph(std::uint32_t cp) const {
  if (!hasGlyphs_ || cp < kFirst || cp >= kFirst + kCount) return nullptr;
  return &glyphs_[cp - kFirst];
}

// Moves i past the bytes it used; i must be below s.size() on entry.
std::uint32_t nextCodePoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits. E0 A5 A6 starts at 0, then 0x25, then 0x966.
  std::uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so the next call starts on it.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace render
