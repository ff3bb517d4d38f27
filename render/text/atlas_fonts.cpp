/*
 * Stacks several font atlases into one grey texture and keeps their glyphs by code point. load()
 * reads each named atlas and hands its JSON and image to add(), which checks everything, enlarges
 * the pixel buffer, rescales the glyphs already held and then adds the new ones. The order of the
 * atlases matters, since it fixes both the stacking and which glyph wins.
 */
#include "render/text/atlas_fonts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "render/text/png_decode.h"

namespace render {

namespace {

struct RawGlyph {
  std::uint32_t codePoint;
  float rect[4], offset[4], advance;
};

// Leaves out untouched when the element is absent or not a number, so a caller must test the
// result.
bool numberAt(const nlohmann::json& j, size_t i, float& out) {
  if (!j.is_array() || i >= j.size() || !j[i].is_number()) return false;
  out = j[i].get<float>();
  return true;
}

}  // namespace

const std::vector<std::string>& AtlasFonts::atlasNames() {
  static const std::vector<std::string> names{"latin", "arabic", "hindi"};
  return names;
}

AtlasFonts AtlasFonts::load(const ContentReader& read, const std::function<void(const std::string&)>& report) {
  AtlasFonts fonts;
  for (const std::string& name : atlasNames()) {
    const std::string jsonPath = "fonts/" + name + ".json";
    std::optional<std::string> json = read ? read(jsonPath) : std::nullopt;
    std::string error;
    if (!json) {
      error = "cannot be read";
    } else {
      // With exceptions off, broken JSON gives a discarded value that is not an object. The image
      // name then falls back to <name>.png, and add() parses the text again and reports the fault.
      nlohmann::json doc = nlohmann::json::parse(*json, nullptr, false);
      std::string image = doc.is_object() && doc.contains("image") && doc["image"].is_string()
                              ? doc["image"].get<std::string>()
                              : name + ".png";
      // A name containing '/' is not read and is reported like a missing image. Here read is known
      // to be set, because the JSON came through it.
      std::optional<std::string> png = image.find('/') == std::string::npos ? read("fonts/" + image) : std::nullopt;
      if (!png)
        error = "its image fonts/" + image + " cannot be read";
      else
        fonts.add(*json, *png, error);
    }
    if (!error.empty() && report) report(jsonPath + ": " + error + "; labels drawn without these glyphs");
  }
  return fonts;
}

bool AtlasFonts::add(const std::string& json, const std::string& png, std::string& error) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("glyphs") || !doc["glyphs"].is_array() || !doc.contains("fontSize") ||
      !doc["fontSize"].is_number() || doc["fontSize"].get<float>() <= 0) {
    error = "not a font atlas (glyphs and fontSize are needed)";
    return false;
  }
  GreyImage img = decodePngGrey(png);
  if (!img.error.empty()) {
    error = "image: " + img.error;
    return false;
  }
  const float em = doc["fontSize"].get<float>();
  // Glyphs are collected here first and members change only once all have passed, so a broken
  // atlas leaves the ones already held as they were.
  std::vector<RawGlyph> raw;
  for (const nlohmann::json& g : doc["glyphs"]) {
    RawGlyph r{};
    bool ok = g.is_object() && g.contains("codepoint") && g["codepoint"].is_number_unsigned() &&
              g.contains("advance") && g["advance"].is_number();
    for (size_t i = 0; ok && i < 4; ++i) ok = numberAt(g["rect"], i, r.rect[i]);
    for (size_t i = 0; ok && i < 2; ++i)
      ok = numberAt(g["offset"], i, r.offset[i]) && numberAt(g["offset2"], i, r.offset[2 + i]);
    if (!ok) {
      error = "a glyph without codepoint, rect, offset, offset2 and advance";
      return false;
    }
    if (r.rect[0] < 0 || r.rect[1] < 0 || r.rect[2] > float(img.width) || r.rect[3] > float(img.height)) {
      error = "a glyph outside the image";
      return false;
    }
    r.codePoint = g["codepoint"].get<std::uint32_t>();
    r.advance = g["advance"].get<float>();
    raw.push_back(r);
  }
  // The new atlas goes below the ones already held; the texture grows to the widest.
  const int top = height_, newWidth = std::max(width_, img.width), newHeight = height_ + img.height;
  // Zero fill leaves the strip beside a narrower atlas without coverage.
  std::vector<std::uint8_t> pixels(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), 0);
  for (int y = 0; y < height_; ++y)
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * newWidth);
  for (int y = 0; y < img.height; ++y)
    std::copy_n(img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * img.width, img.width,
                pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * newWidth);
  // Coordinates of the glyphs held so far change with the texture's size.
  for (auto& entry : glyphs_) {
    AtlasGlyph& g = entry.second;
    // Keeps each glyph on the same texels: when a 256-row texture grows to 512 rows, a v of 0.5
    // (row 128) becomes 0.25. This needs the old width_ and height_, so they are updated only
    // after the loop.
    g.u0 *= float(width_) / float(newWidth);
    g.u1 *= float(width_) / float(newWidth);
    g.v0 *= float(height_) / float(newHeight);
    g.v1 *= float(height_) / float(newHeight);
  }
  pixels_ = std::move(pixels);
  width_ = newWidth;
  height_ = newHeight;
  for (const RawGlyph& r : raw) {
    // The same test makes the first entry win when one atlas lists a code point twice.
    if (glyphs_.count(r.codePoint)) continue;  // an earlier atlas's glyph wins
    AtlasGlyph g;
    g.u0 = r.rect[0] / float(width_);
    g.u1 = r.rect[2] / float(width_);
    // Rows count from the top of the whole stack: row 64 of an atlas placed at row 256 of 512
    // gives (64 + 256) / 512 = 0.625.
    g.v0 = (r.rect[1] + float(top)) / float(height_);
    g.v1 = (r.rect[3] + float(top)) / float(height_);
    // Dividing by the atlas's own fontSize lets atlases made at different sizes share a line; an
    // offset of 16 at fontSize 32 is 0.5 em.
    g.x0 = r.offset[0] / em;
    g.y0 = r.offset[1] / em;
    g.x1 = r.offset[2] / em;
    g.y1 = r.offset[3] / em;
    g.advance = r.advance / em;
    glyphs_[r.codePoint] = g;
  }
  if (doc.contains("ascent") && doc["ascent"].is_number()) ascent_ = std::max(ascent_, doc["ascent"].get<float>() / em);
  return true;
}

const AtlasGlyph* AtlasFonts::glyph(std::uint32_t codePoint) const {
  auto it = glyphs_.find(codePoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace render
