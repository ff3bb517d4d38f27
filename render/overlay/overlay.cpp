/*
 * Turns an overlay into UI vertices, boxes before texts, so that texts land on top when the
 * triangles are drawn in order.
 */
#include "render/overlay/overlay.h"

#include "render/text/text_layout.h"
#include "render/ui/ui_shapes.h"

namespace render {

void appendOverlay(const Overlay& overlay, const FontAtlas& atlas, std::vector<UiVertex>& out) {
  // All four corners take the atlas's one solid point, so plain boxes and glyphs can share a
  // texture.
  for (const OverlayBox& b : overlay.boxes)
    addAtlasQuad(out, b.rect, atlas.solidU(), atlas.solidV(), atlas.solidU(), atlas.solidV(), b.color);
  for (const OverlayText& t : overlay.texts)
    for (const GlyphQuad& g : layoutText(atlas, t.text, t.pixelSize, t.rect, t.alignment))
      addAtlasQuad(out, g.screen, g.u0, g.v0, g.u1, g.v1, t.color);
}

}  // namespace render
