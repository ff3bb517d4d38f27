/*
 * Turns a string into positioned glyph quads in two stages: the text is split into measured lines,
 * then the lines are placed by alignment while a pen walks their glyphs. Both stages take widths
 * from the same glyph advances and scale, so the width used for centring or right alignment
 * matches the pen's travel. Glyph offsets are y down and the output is y up, so vertical offsets
 * are subtracted from the baseline.
 */
#include "render/text/text_layout.h"

#include <cstdint>

namespace render {

namespace {

constexpr float kLineSpacing = 1.15f;  // line height per font size

struct Line {
  std::vector<std::uint32_t> codePoints;
  float width = 0;
};

// A code point without a glyph counts as zero wide, which agrees with the pen loop in layoutText
// skipping it.
float advanceOf(const FontAtlas& atlas, std::uint32_t cp, float s) {
  const Glyph* g = atlas.glyph(cp);
  return g ? g->advance * s : 0;
}

// The result holds at least one line, and a trailing '\n' adds an empty one. A word with no space
// before it on its line runs past maxWidth instead of being split.
std::vector<Line> breakLines(const FontAtlas& atlas, const std::string& text, float s, float maxWidth) {
  std::vector<Line> lines(1);
  size_t lastSpace = std::string::npos;  // index into the current line's code points
  for (size_t i = 0; i < text.size();) {
    std::uint32_t cp = nextCodePoint(text, i);
    if (cp == '\n') {
      lines.emplace_back();
      lastSpace = std::string::npos;
      continue;
    }
    Line& line = lines.back();
    float a = advanceOf(atlas, cp, s);
    // With 10-pixel advances and maxWidth 50, "abc def" reaches 50 at 'd'; 'e' would make 60, so
    // "d" moves down and 'e' joins it, leaving "abc" at 30.
    if (cp != ' ' && line.width + a > maxWidth && lastSpace != std::string::npos) {
      // Move the word after the last space down to a new line.
      Line next;
      next.codePoints.assign(line.codePoints.begin() + static_cast<long>(lastSpace) + 1, line.codePoints.end());
      for (auto c : next.codePoints) next.width += advanceOf(atlas, c, s);
      // The breaking space goes too, so it doesn't shift centred or right-aligned lines.
      line.codePoints.resize(lastSpace);
      line.width = 0;
      for (auto c : line.codePoints) line.width += advanceOf(atlas, c, s);
      lines.push_back(std::move(next));
      lastSpace = std::string::npos;
    }
    // Fetched again because push_back may have reallocated the lines, and the word may now
    // continue on the new one.
    Line& current = lines.back();
    if (cp == ' ') lastSpace = current.codePoints.size();
    current.codePoints.push_back(cp);
    current.width += a;
  }
  return lines;
}

}  // namespace

std::vector<GlyphQuad> layoutText(const FontAtlas& atlas, const std::string& text, float pixelSize,
                                  const engine::Rect& box, engine::TextAnchor alignment) {
  std::vector<GlyphQuad> out;
  if (!atlas.hasGlyphs() || pixelSize <= 0 || text.empty()) return out;
  const float s = pixelSize / atlas.pixelHeight();
  const float lineHeight = pixelSize * kLineSpacing;
  std::vector<Line> lines = breakLines(atlas, text, s, box.size.x);
  // Relies on anchors being numbered row by row, three to a row: 5 gives column 2, row 1, the
  // right middle.
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const float total = lineHeight * static_cast<float>(lines.size());
  float top = row == 0 ? box.max().y : row == 1 ? box.center().y + total * 0.5f : box.min.y + total;
  const float inv = 1.f / static_cast<float>(atlas.size());
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float x = column == 0 ? box.min.x : column == 1 ? box.center().x - line.width * 0.5f : box.max().x - line.width;
    // The baseline sits an ascent below the line's top, with the spacing split above and below.
    float baseline = top - static_cast<float>(li) * lineHeight - (lineHeight - pixelSize) * 0.5f - atlas.ascent() * s;
    for (std::uint32_t cp : line.codePoints) {
      const Glyph* g = atlas.glyph(cp);
      if (!g) continue;
      // Glyphs without ink, such as a space, give no quad but still move the pen.
      if (g->x1 > g->x0) {
        float left = x + g->xoff * s, upper = baseline - g->yoff * s;
        float w = (g->x1 - g->x0) * s, h = (g->y1 - g->y0) * s;
        out.push_back({{{left, upper - h}, {w, h}}, g->x0 * inv, g->y0 * inv, g->x1 * inv, g->y1 * inv});
      }
      x += g->advance * s;
    }
  }
  return out;
}

}  // namespace render
