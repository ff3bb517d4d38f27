#include "render/overlay/overlay.h"

#include "render/text/text_layout.h"

namespace render {

namespace {

void quad(std::vector<UiVertex>& out, const engine::Rect& r, float u0, float v0, float u1, float v1, engine::Color c) {
  float x0 = r.min.x, y0 = r.min.y, x1 = r.max().x, y1 = r.max().y;
  UiVertex bl{x0, y0, u0, v1, c.r, c.g, c.b, c.a}, br{x1, y0, u1, v1, c.r, c.g, c.b, c.a};
  UiVertex tr{x1, y1, u1, v0, c.r, c.g, c.b, c.a}, tl{x0, y1, u0, v0, c.r, c.g, c.b, c.a};
  out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace

void appendOverlay(const Overlay& overlay, const FontAtlas& atlas, std::vector<UiVertex>& out) {
  for (const OverlayBox& b : overlay.boxes) quad(out, b.rect, atlas.solidU(), atlas.solidV(), atlas.solidU(), atlas.solidV(), b.color);
  for (const OverlayText& t : overlay.texts)
    for (const GlyphQuad& g : layoutText(atlas, t.text, t.pixelSize, t.rect, t.alignment))
      quad(out, g.screen, g.u0, g.v0, g.u1, g.v1, t.color);
}

}  // namespace render
