/*
 * Bakes the main font's glyphs into the top of a square atlas, then packs digits from other fonts
 * into rows beneath and fills a solid block in the bottom right corner. bake() runs these steps in
 * that order, because the extra rows start where the baked ones end. A failure of the main font
 * leaves hasGlyphs_ false, which makes glyph() return null for everything, while a failing extra
 * font costs only its own digits. nextCodePoint() turns UTF-8 text into the code points that
 * glyph() takes.
 */
#include "render/text/font_atlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace render {

namespace {

constexpr int kSolid = 4;  // texels on a side of the solid block
constexpr int kPad = 2;    // texels between extra glyphs

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<FontAtlas::ExtraGlyphs> FontAtlas::numeralDigitFonts(const std::string& ttfPath) {
  const size_t slash = ttfPath.find_last_of('/');
  // The slash is kept for joining; a path without one gives an empty folder, so the fonts are
  // looked for in the working directory.
  const std::string folder = slash == std::string::npos ? std::string() : ttfPath.substr(0, slash + 1);
  auto digits = [](std::uint32_t zero) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t d = 0; d < 10; ++d) out.push_back(zero + d);
    return out;
  };
  return {{folder + "NotoSansArabic-Bold.ttf", digits(0x0660)},
          {folder + "NotoSansDevanagari-Bold.ttf", digits(0x0966)}};
}

FontAtlas FontAtlas::bake(const std::string& ttfPath, float pixelHeight, int size,
                          const std::vector<ExtraGlyphs>& extra) {
  FontAtlas a;
  a.size_ = size;
  a.pixelHeight_ = pixelHeight;
  a.pixels_.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  std::vector<unsigned char> ttf = readFile(ttfPath);
  stbtt_fontinfo info;
  if (ttf.empty()) {
    a.error_ = ttfPath + ": cannot read the font";
  } else if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    a.error_ = ttfPath + ": not a TrueType font";
  } else {
    // Leave the last rows free for the solid block.
    std::vector<stbtt_bakedchar> baked(kCount);
    // The result is the first unused row when all the characters fit, and zero or negative when
    // they do not. At size 1024 the font may use rows 0 to 1018; row 1019 stays empty above the
    // solid block.
    int used = stbtt_BakeFontBitmap(ttf.data(), 0, pixelHeight, a.pixels_.data(), size, size - kSolid - 1, kFirst,
                                    kCount, baked.data());
    if (used <= 0) {
      a.error_ = ttfPath + ": the atlas is too small for the font at this size";
    } else {
      int ascent = 0, descent = 0, gap = 0;
      stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
      // The metric is in the font's own units and needs the scale to become pixels.
      a.ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
      for (int i = 0; i < kCount; ++i) {
        const stbtt_bakedchar& b = baked[static_cast<size_t>(i)];
        a.glyphs_[static_cast<size_t>(i)] = {float(b.x0), float(b.y0), float(b.x1), float(b.y1),
                                             b.xoff,      b.yoff,      b.xadvance};
      }
      a.hasGlyphs_ = true;
      Shelf shelf{kPad, used + kPad, 0};
      for (const ExtraGlyphs& font : extra) a.addExtra(font, shelf);
    }
  }
  // Filled even after an error, so plain rectangles can still be drawn without a font.
  for (int y = size - kSolid; y < size; ++y)
    for (int x = size - kSolid; x < size; ++x) a.pixels_[static_cast<size_t>(y) * size + x] = 255;
  // The middle of the block, two texels from its edges, so filtering reads full coverage only:
  // 1022 / 1024 for size 1024.
  a.solidU_ = (static_cast<float>(size) - kSolid * 0.5f) / static_cast<float>(size);
  a.solidV_ = a.solidU_;
  return a;
}

void FontAtlas::addExtra(const ExtraGlyphs& font, Shelf& shelf) {
  std::vector<unsigned char> ttf = readFile(font.ttfPath);
  // info points into ttf's bytes, so ttf has to live as long as info is used.
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    extraErrors_.push_back(font.ttfPath + ": cannot read the font; its digits are not drawn");
    return;
  }
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight_);
  const int bottom = size_ - kSolid - 1;
  for (std::uint32_t cp : font.codePoints) {
    // Index 0 means the font lacks the character; skipping it makes glyph() return null instead of
    // giving the font's missing-glyph box.
    if (!stbtt_FindGlyphIndex(&info, static_cast<int>(cp))) continue;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // Starts a new row below the tallest glyph of this one: at size 1024, x 1000 with a width of
    // 30 needs 1032, so the glyph moves to x 2.
    if (shelf.x + w + kPad > size_) shelf = {kPad, shelf.y + shelf.rowHeight + kPad, 0};
    if (shelf.y + h > bottom) {
      extraErrors_.push_back(font.ttfPath + ": no room left in the atlas for its digits");
      // Drops this code point and the rest of its font; those already placed stay usable.
      return;
    }
    // A glyph without an outline gets no bitmap, but its advance is still recorded below.
    if (w > 0 && h > 0)
      stbtt_MakeCodepointBitmap(&info, &pixels_[static_cast<size_t>(shelf.y) * size_ + shelf.x], w, h, size_, scale,
                                scale, static_cast<int>(cp));
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &advance, &bearing);
    extra_[cp] = {float(shelf.x),
                  float(shelf.y),
                  float(shelf.x + w),
                  float(shelf.y + h),
                  float(x0),
                  float(y0),
                  static_cast<float>(advance) * scale};
    shelf.x += w + kPad;
    shelf.rowHeight = std::max(shelf.rowHeight, h);
  }
}

const Glyph* FontAtlas::glyph(std::uint32_t cp) const {
  if (!hasGlyphs_) return nullptr;
  if (cp >= kFirst && cp < kFirst + kCount) return &glyphs_[cp - kFirst];
  auto it = extra_.find(cp);
  return it == extra_.end() ? nullptr : &it->second;
}

// i must be below s.size() on entry. It moves on by at least one byte, so a loop over broken text
// still ends.
std::uint32_t nextCodePoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the lead byte's payload bits. For D9 A0, extra is 1 and 0xD9 & 0x1F is 0x19;
  // shifted by six and joined with 0x20 it gives U+0660.
  std::uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call reads it as the start of a character.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace render
