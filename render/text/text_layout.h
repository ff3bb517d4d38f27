#pragma once
// Lays a text out in a screen rectangle: lines broken at '\n' and, where a word would cross the
// right edge, before that word; each line placed by the alignment. Output is one quad per glyph.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "render/text/font_atlas.h"

namespace render {

struct GlyphQuad {
  engine::Rect screen;   // pixels, y up
  float u0, v0, u1, v1;  // atlas coordinates of the top-left and bottom-right corners
};

// pixelSize is the font size on screen; the rectangle's y grows upward.
std::vector<GlyphQuad> layoutText(const FontAtlas& atlas, const std::string& text, float pixelSize,
                                  const engine::Rect& box, engine::TextAnchor alignment);

}  // namespace render
