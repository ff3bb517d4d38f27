/*
 * Builds the UI's triangles, six vertices per quad, appended to the caller's list. Panels and text
 * break down into two primitives: atlas quads, which carry no shape, and rounded boxes, which
 * carry their own size and radius for the fragment shader to measure. Layers are appended back to
 * front, so the order of calls within addPanel and addText decides what covers what.
 */
#include "render/ui/ui_shapes.h"

#include <algorithm>
#include <cmath>

#include "render/text/text_layout.h"

namespace render {

namespace {

using engine::Color;
using engine::Rect;

Color scaled(Color c, float k) { return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), c.a}; }
// Moves each channel the share t of its way to 1: 0.5 with t 0.12 gives 0.56, so the result stays
// in range without a clamp.
Color lighter(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The trailing zeros leave hx at 0, which makes the fragment shader sample the atlas instead of
// measuring a box.
UiVertex vertex(float x, float y, float u, float v, Color c) {
  return {x, y, u, v, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0};
}

}  // namespace

void addAtlasQuad(std::vector<UiVertex>& out, const Rect& r, float u0, float v0, float u1, float v1, Color c) {
  float x0 = r.min.x, y0 = r.min.y, x1 = r.max().x, y1 = r.max().y;
  // Screen y grows upward while v0 belongs to the upper edge, so the bottom corners take v1.
  UiVertex bl = vertex(x0, y0, u0, v1, c), br = vertex(x1, y0, u1, v1, c);
  UiVertex tr = vertex(x1, y1, u1, v0, c), tl = vertex(x0, y1, u0, v0, c);
  out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

void addRoundedBox(std::vector<UiVertex>& out, const Rect& r, const BoxLook& look) {
  const float hx = r.size.x * 0.5f, hy = r.size.y * 0.5f;
  if (hx <= 0 || hy <= 0) return;
  // A 40 by 10 box asked for radius 8 gets 5, half its shorter side.
  const float radius = std::clamp(look.radius, 0.f, std::min(hx, hy));
  const float soft = std::max(look.softness, 0.f);
  // One pixel beyond the edge for its smoothing, and the blur's reach on top.
  const float grow = soft + 1;
  const float cx = r.min.x + hx, cy = r.min.y + hy;
  auto at = [&](float sx, float sy) {
    // The local position runs past the half size: a 100 by 40 box without softness spans 51 and 21
    // either way, leaving room for the edge to fade.
    float lx = sx * (hx + grow), ly = sy * (hy + grow);
    // The gradient runs over the box itself; the grown margin keeps the end colours.
    float t = std::clamp((ly + hy) / (2 * hy), 0.f, 1.f);
    Color c{look.bottom.r + (look.top.r - look.bottom.r) * t, look.bottom.g + (look.top.g - look.bottom.g) * t,
            look.bottom.b + (look.top.b - look.bottom.b) * t, look.bottom.a + (look.top.a - look.bottom.a) * t};
    return UiVertex{cx + lx, cy + ly, 0, 0, c.r, c.g, c.b, c.a, lx, ly, hx, hy, radius, soft};
  };
  UiVertex bl = at(-1, -1), br = at(1, -1), tr = at(1, 1), tl = at(-1, 1);
  out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

void addPanel(std::vector<UiVertex>& out, const FontAtlas& atlas, const Rect& r, Color c, float radius, bool raised) {
  if (!raised) {
    if (radius > 0)
      addRoundedBox(out, r, {c, c, radius, 0});
    else
      addAtlasQuad(out, r, atlas.solidU(), atlas.solidV(), atlas.solidU(), atlas.solidV(), c);
    return;
  }
  // A face 100 pixels high gets a depth of 7; one of 20 is lifted from 1.4 to the minimum of 2.
  const float depth = std::clamp(r.size.y * 0.07f, 2.f, 10.f);
  Rect base = r;
  // The base is as large as the face and only shifted down, so the face drawn next hides all of it
  // but the lower strip.
  base.min.y -= depth;
  addRoundedBox(out, base, {scaled(c, 0.62f), scaled(c, 0.62f), radius, 0});
  addRoundedBox(out, r, {lighter(c, 0.12f), scaled(c, 0.94f), radius, 0});
}

void addText(std::vector<UiVertex>& out, const FontAtlas& atlas, const engine::Text& text, float pixelSize,
             const Rect& box, Color c) {
  std::vector<GlyphQuad> glyphs = layoutText(atlas, text.text, pixelSize, box, text.alignment);
  if (glyphs.empty()) return;
  // Dark text sits on light panels and needs no edge.
  if (luminance(c) > 0.5f) {
    // At 40 pixels the edge is 1.4 and the drop 2.4; at 20 both rest on their minimums.
    const float edge = std::max(pixelSize * 0.035f, 1.f);
    const float drop = std::max(pixelSize * 0.06f, 1.5f);
    const Color shadow{0.04f, 0.06f, 0.12f, c.a * 0.45f};
    const Color rim{0.04f, 0.06f, 0.12f, c.a * 0.3f};
    auto copy = [&](float dx, float dy, Color col) {
      for (const GlyphQuad& g : glyphs) {
        Rect s = g.screen;
        s.min += engine::Vec2{dx, dy};
        addAtlasQuad(out, s, g.u0, g.v0, g.u1, g.v1, col);
      }
    };
    copy(0, -drop, shadow);
    // Eight copies around the glyph overlap into an edge that fades outward.
    for (int i = 0; i < 8; ++i) {
      // The step is an eighth of a full turn, in radians.
      float a = static_cast<float>(i) * 0.785398f;
      copy(std::cos(a) * edge, std::sin(a) * edge, rim);
    }
  }
  // Last, so the true colour lies over its shadow and rim.
  for (const GlyphQuad& g : glyphs) addAtlasQuad(out, g.screen, g.u0, g.v0, g.u1, g.v1, c);
}

}  // namespace render
