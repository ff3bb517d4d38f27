/*
 * Reads a font file into memory and flattens its glyph outlines into polygons. The constructor
 * fills bytes_ before stb_truetype parses it, and info_ then points into that buffer, so bytes_
 * must not change or move while the Font lives. The other methods query info_; contours also drops
 * repeated points and shapes too small to enclose an area.
 */
#include "tools/glyphs/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tools {
namespace {

// The control polygon is at least as long as its curve, so its length sets the count. Length 60 at
// step 25 gives 3 pieces; length 1000 would give 40 but is capped at 24.
int piecesFor(double controlLength, double step) { return std::clamp(int(std::ceil(controlLength / step)), 1, 24); }

double dist(const Point2& a, const Point2& b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

void push(Contour& c, const Point2& p) {
  if (c.empty() || c.back() != p) c.push_back(p);
}

}  // namespace

Font::Font(const std::string& path) : path_(path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read the font");
  bytes_.assign(std::istreambuf_iterator<char>(in), {});
  int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info_, bytes_.data(), offset))
    throw std::runtime_error(path + ": not a TrueType font");
}

bool Font::hasGlyph(int codepoint) const { return stbtt_FindGlyphIndex(&info_, codepoint) != 0; }

// The scale for a one-pixel em is 1 / unitsPerEm; rounding its inverse removes the float error.
int Font::unitsPerEm() const { return int(std::lround(1.0 / stbtt_ScaleForMappingEmToPixels(&info_, 1.0f))); }

std::vector<Contour> Font::contours(int codepoint, double step) const {
  stbtt_vertex* verts = nullptr;
  int n = stbtt_GetCodepointShape(&info_, codepoint, &verts);
  std::vector<Contour> out;
  Point2 at{0, 0};
  for (int i = 0; i < n; ++i) {
    const stbtt_vertex& v = verts[i];
    Point2 to{double(v.x), double(v.y)};
    if (v.type == STBTT_vmove) {
      out.emplace_back();
      push(out.back(), to);
    } else if (out.empty()) {
      // Segments before the first move have no contour to join.
      continue;
    } else if (v.type == STBTT_vline) {
      push(out.back(), to);
    } else if (v.type == STBTT_vcurve) {
      Point2 c{double(v.cx), double(v.cy)};
      int pieces = piecesFor(dist(at, c) + dist(c, to), step);
      // Starts at 1 because the curve's start is already in the contour; the last k gives t = 1,
      // which lands on the end point.
      for (int k = 1; k <= pieces; ++k) {
        double t = double(k) / pieces, u = 1 - t;
        push(out.back(),
             {u * u * at[0] + 2 * u * t * c[0] + t * t * to[0], u * u * at[1] + 2 * u * t * c[1] + t * t * to[1]});
      }
    } else if (v.type == STBTT_vcubic) {
      Point2 c1{double(v.cx), double(v.cy)}, c2{double(v.cx1), double(v.cy1)};
      int pieces = piecesFor(dist(at, c1) + dist(c1, c2) + dist(c2, to), step);
      for (int k = 1; k <= pieces; ++k) {
        double t = double(k) / pieces, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        push(out.back(),
             {a * at[0] + b * c1[0] + c * c2[0] + d * to[0], a * at[1] + b * c1[1] + c * c2[1] + d * to[1]});
      }
    }
    at = to;
  }
  stbtt_FreeShape(&info_, verts);
  // Contours close implicitly, so a last point equal to the first would make a zero-length edge.
  for (auto& c : out)
    if (c.size() > 1 && c.front() == c.back()) c.pop_back();
  out.erase(std::remove_if(out.begin(), out.end(), [](const Contour& c) { return c.size() < 3; }), out.end());
  return out;
}

}  // namespace tools
