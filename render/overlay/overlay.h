#pragma once
// Shapes the front end lays over a frame that are not part of the game's world: diagnostics and
// device feedback. Positions in window pixels, y up.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "render/text/font_atlas.h"
#include "render/ui/ui_batch.h"

namespace render {

struct OverlayBox {
  engine::Rect rect;
  engine::Color color;
};

struct OverlayText {
  std::string text;
  engine::Rect rect;
  float pixelSize = 20;
  engine::Color color;
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
};

struct Overlay {
  std::vector<OverlayBox> boxes;  // drawn first
  std::vector<OverlayText> texts;
  bool empty() const { return boxes.empty() && texts.empty(); }
};

// Appends the overlay's triangles to out, for the UI pass.
void appendOverlay(const Overlay& overlay, const FontAtlas& atlas, std::vector<UiVertex>& out);

}  // namespace render
