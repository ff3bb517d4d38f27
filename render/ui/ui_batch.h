#pragma once
// The UI canvases as one list of coloured triangles in screen pixels, in draw order: canvases
// from the bottom one up (the order taps see them, reversed), each tree parents before children
// and earlier siblings first. Images fill from the left by their fill amount and round their
// corners by their corner radius; an image under a button is drawn raised; texts are laid out
// from the font atlas; canvas groups fade both.
#include <vector>

#include "render/text/font_atlas.h"
#include "render/ui/ui_shapes.h"

namespace engine {
class World;
}

namespace render {

void buildUiBatch(const engine::World& world, const FontAtlas& atlas, std::vector<UiVertex>& out);

}  // namespace render
