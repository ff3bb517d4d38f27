#pragma once
// The UI canvases as one list of coloured, textured triangles in screen pixels, in draw order:
// canvases from the bottom one up (the order taps see them, reversed), each tree parents before
// children and earlier siblings first. Images fill from the left by their fill amount; texts
// are laid out from the font atlas; canvas groups fade both.
#include <vector>

#include "render/text/font_atlas.h"

namespace engine {
class World;
}

namespace render {

struct UiVertex {
  float x, y, u, v, r, g, b, a;
};

void buildUiBatch(const engine::World& world, const FontAtlas& atlas, std::vector<UiVertex>& out);

}  // namespace render
