#pragma once
// The pieces the UI is drawn from, as triangles in screen pixels: atlas quads (glyphs, square
// rectangles), rounded boxes, the raised look of a button, and text with a dark edge that keeps
// it legible over the 3D scene.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "render/text/font_atlas.h"

namespace render {

struct UiVertex {
  float x, y, u, v, r, g, b, a;
  float lx, ly;                    // from the shape's centre, pixels
  float hx, hy, radius, softness;  // the shape; hx 0 for atlas quads
};

// u0/v0 at the rectangle's upper-left corner, u1/v1 at its lower-right.
void addAtlasQuad(std::vector<UiVertex>& out, const engine::Rect& r, float u0, float v0, float u1, float v1,
                  engine::Color c);

struct BoxLook {
  engine::Color top, bottom;  // a vertical gradient; the same colour twice for a flat fill
  float radius = 0;           // clamped to half the shorter side
  float softness = 0;         // pixels of blur at the edge; the box grows by as much
};
void addRoundedBox(std::vector<UiVertex>& out, const engine::Rect& r, const BoxLook& look);

// A filled box (rounded when radius > 0); with raised, a darker base shows under its lower edge
// and the face brightens toward the top, as a pressable button does.
void addPanel(std::vector<UiVertex>& out, const FontAtlas& atlas, const engine::Rect& r, engine::Color c, float radius,
              bool raised);

// The text laid out in box; a light text gets a soft dark edge and a drop shadow beneath it.
void addText(std::vector<UiVertex>& out, const FontAtlas& atlas, const engine::Text& text, float pixelSize,
             const engine::Rect& box, engine::Color c);

}  // namespace render
