#pragma once
// The committed font atlases (content/fonts: Latin, Arabic-Indic and Devanagari digits) stacked
// into one grey texture, so a label mixing a Latin sign with Hindi digits draws in one batch.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "render/mesh/mesh_library.h"

namespace render {

struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates, v down from the top row
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // corners from the pen on the baseline, y down, in ems
  float advance = 0;                     // in ems
};

class AtlasFonts {
 public:
  static const std::vector<std::string>& atlasNames();  // in the order their glyphs win

  // Reads fonts/<name>.json and the image it names; an atlas that cannot be read is reported
  // and left out, the others still serve.
  static AtlasFonts load(const ContentReader& read, const std::function<void(const std::string&)>& report);
  // One atlas from its parts (tests, and load); false with the reason in `error` when broken.
  bool add(const std::string& json, const std::string& png, std::string& error);

  // Null for a code point no atlas holds.
  const AtlasGlyph* glyph(std::uint32_t codePoint) const;
  float ascent() const { return ascent_; }  // the tallest atlas's, in ems
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::map<std::uint32_t, AtlasGlyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  float ascent_ = 0;
};

}  // namespace render
