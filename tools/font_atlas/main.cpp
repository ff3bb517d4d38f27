// font_atlas OUT_DIR [--fonts DIR]: bakes the glyph atlases the interface text is drawn from,
// one per numeral style, as OUT_DIR/<atlas>.png (one grey channel, coverage) beside
// OUT_DIR/<atlas>.json (metrics). Numbers in the metrics are pixels at the baked size; an atlas
// rectangle is [x0, y0, x1, y1] in atlas pixels from the top left, and the offsets place that
// rectangle relative to the pen on the baseline (y down), already divided by the oversampling.
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/glyphs/digit_styles.h"
#include "tools/glyphs/font.h"
#include "tools/glyphs/font_tool_args.h"

namespace {

constexpr float kPixelsPerEm = 48;
// Two samples per pixel across make a rectangle about twice as wide in the atlas as the glyph is
// drawn; the height is unchanged.
constexpr int kOversampleX = 2, kOversampleY = 1;

// Code points taken from one font. Their order matters, because bake matches them to the packed
// glyphs by index.
struct Range {
  std::string fontFile;
  std::vector<int> codepoints;
};

struct AtlasPlan {
  std::string name;
  std::string metricsFont;  // the font whose line metrics the atlas reports
  std::vector<Range> ranges;
};

// Both ends are included: span(0x0660, 0x0669) yields ten code points.
std::vector<int> span(int first, int last) {
  std::vector<int> out;
  for (int c = first; c <= last; ++c) out.push_back(c);
  return out;
}

// The arabic and hindi atlases take these from the Latin font, next to the digits from their own.
const std::vector<int> kSigns{'+', '-', 'x', 0x00D7};

std::vector<AtlasPlan> atlases() {
  std::vector<int> latin = span(32, 126);
  for (int c : {0x00D7, 0x00F7, 0x20AC}) latin.push_back(c);  // × ÷ €
  return {
      {"latin", "NotoSans-Bold.ttf", {{"NotoSans-Bold.ttf", latin}}},
      {"arabic",
       "NotoSansArabic-Bold.ttf",
       {{"NotoSansArabic-Bold.ttf", span(0x0660, 0x0669)}, {"NotoSans-Bold.ttf", kSigns}}},
      {"hindi",
       "NotoSansDevanagari-Bold.ttf",
       {{"NotoSansDevanagari-Bold.ttf", span(0x0966, 0x096F)}, {"NotoSans-Bold.ttf", kSigns}}},
  };
}

// Rounds to three decimals. A value such as -0.0004 rounds to negative zero, which the comparison
// turns into plain 0.0 so the JSON never shows "-0.0".
double round3(double v) {
  double r = std::round(v * 1000) / 1000;
  return r == 0 ? 0.0 : r;
}

// Loads the fonts, packs every range into the first size that fits, then writes the image and its
// metrics. Missing glyphs and failed packing throw before either file is opened.
void bake(const AtlasPlan& atlas, const std::string& fontFolder, const std::string& outDir) {
  // fonts[i] serves ranges[i], even when two ranges name the same file. The pointers are needed
  // because Font cannot be copied or moved into a growing vector.
  std::vector<std::unique_ptr<tools::Font>> fonts;
  for (const auto& r : atlas.ranges) fonts.push_back(std::make_unique<tools::Font>(fontFolder + "/" + r.fontFile));
  // stb_truetype maps a missing code point to glyph 0, the font's placeholder, so absence has to
  // be checked here.
  for (size_t i = 0; i < atlas.ranges.size(); ++i)
    for (int cp : atlas.ranges[i].codepoints)
      if (!fonts[i]->hasGlyph(cp)) throw std::runtime_error(fonts[i]->path() + ": no glyph for " + std::to_string(cp));

  // The smallest of a fixed series of sizes that holds every glyph, so the output is stable.
  const int sizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}};
  // packed[i][k] describes ranges[i].codepoints[k]; the metrics loop relies on this pairing.
  std::vector<std::vector<stbtt_packedchar>> packed;
  std::vector<unsigned char> pixels;
  int width = 0, height = 0;
  for (const auto& size : sizes) {
    width = size[0], height = size[1];
    pixels.assign(size_t(width) * height, 0);
    stbtt_pack_context pc;
    // Stride 0 means tightly packed rows, as the PNG writer below expects; the 1 is the padding
    // between glyphs in pixels.
    if (!stbtt_PackBegin(&pc, pixels.data(), width, height, 0, 1, nullptr))
      throw std::runtime_error("cannot start packing");
    // Has to follow stbtt_PackBegin, which resets the oversampling to 1, and come before the
    // ranges are packed.
    stbtt_PackSetOversampling(&pc, kOversampleX, kOversampleY);
    bool ok = true;
    packed.clear();
    for (size_t i = 0; i < atlas.ranges.size() && ok; ++i) {
      auto& cps = atlas.ranges[i].codepoints;
      packed.emplace_back(cps.size());
      stbtt_pack_range range{};
      // STBTT_POINT_SIZE makes 48 the size of the em instead of the ascent-to-descent height,
      // matching the em scale used for the line metrics below.
      range.font_size = STBTT_POINT_SIZE(kPixelsPerEm);
      range.array_of_unicode_codepoints = const_cast<int*>(cps.data());
      range.num_chars = int(cps.size());
      range.chardata_for_range = packed.back().data();
      // Zero means that some glyph found no room; the remaining ranges are then skipped and the
      // next size starts afresh.
      ok = stbtt_PackFontRanges(&pc, fonts[i]->data(), 0, &range, 1) != 0;
    }
    // Runs after a failed attempt too, since it frees the packer's own memory.
    stbtt_PackEnd(&pc);
    if (ok) break;
    // Marks this size as failed. If the last one fails as well, width is still 0 after the loop
    // and the error is thrown.
    width = 0;
  }
  if (!width) throw std::runtime_error(atlas.name + ": the glyphs do not fit the largest atlas");

  tools::Font metricsFont(fontFolder + "/" + atlas.metricsFont);
  int ascent, descent, gap;
  // Descent is negative below the baseline, so subtracting it adds to the line height: 1000, -300
  // and gap 0 at scale 0.048 give 62.4 pixels.
  stbtt_GetFontVMetrics(&metricsFont.info(), &ascent, &descent, &gap);
  float scale = stbtt_ScaleForMappingEmToPixels(&metricsFont.info(), kPixelsPerEm);

  nlohmann::ordered_json glyphs = nlohmann::ordered_json::array();
  for (size_t i = 0; i < atlas.ranges.size(); ++i)
    for (size_t k = 0; k < atlas.ranges[i].codepoints.size(); ++k) {
      const stbtt_packedchar& c = packed[i][k];
      glyphs.push_back({{"codepoint", atlas.ranges[i].codepoints[k]},
                        {"rect", {c.x0, c.y0, c.x1, c.y1}},
                        {"offset", {round3(c.xoff), round3(c.yoff)}},
                        {"offset2", {round3(c.xoff2), round3(c.yoff2)}},
                        {"advance", round3(c.xadvance)}});
    }
  nlohmann::ordered_json doc{{"image", atlas.name + ".png"},
                             {"width", width},
                             {"height", height},
                             {"fontSize", kPixelsPerEm},
                             {"ascent", round3(ascent * scale)},
                             {"descent", round3(descent * scale)},
                             {"lineHeight", round3((ascent - descent + gap) * scale)},
                             {"glyphs", glyphs}};
  std::string base = outDir + "/" + atlas.name;
  if (!stbi_write_png((base + ".png").c_str(), width, height, 1, pixels.data(), width))
    throw std::runtime_error(base + ".png: cannot write");
  // A failed open leaves the stream in a failed state that the write keeps, so the check
  // afterwards reports it.
  std::ofstream out(base + ".json", std::ios::binary);
  out << doc.dump(1) << "\n";
  if (!out) throw std::runtime_error(base + ".json: cannot write");
  std::printf("%-7s %4dx%-4d %zu glyphs\n", atlas.name.c_str(), width, height, glyphs.size());
}

}  // namespace

int main(int argc, char** argv) {
  tools::FontToolArgs args;
  if (auto done = tools::parseFontToolArgs(
          argc, argv, "font_atlas: bakes the world labels' digit atlases (PNG and metrics) from the Noto fonts", args))
    return *done;
  const std::string& outDir = args.outDir;
  const std::string& fontFolder = args.fontFolder;
  try {
    std::filesystem::create_directories(outDir);
    // The first failure ends the run; atlases baked before it stay on disk.
    for (const auto& atlas : atlases()) bake(atlas, fontFolder, outDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "font_atlas: %s\n", e.what());
    return 1;
  }
  return 0;
}
