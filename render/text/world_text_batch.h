#pragma once
// Texts that sit in the world rather than on a canvas (gate labels, the values of finish blocks
// and stair steps): each drawn as a board centred on its object, facing the camera or (with the
// Text's faceCamera off) flat in the object's own plane, with a dark outline so it reads over any
// colour; the farthest first, so a nearer label is drawn over one it overlaps. The letters are fontSize / 10 world
// units to the em, times the object's world scale.
#include <vector>

#include "render/scene/draw_list.h"
#include "render/text/atlas_fonts.h"

namespace engine {
class World;
}

namespace render {

struct WorldTextVertex {
  float x, y, z;
  float u, v;
  float r, g, b, a;
};

// How far the outline reaches, in ems, and how far toward the eye a board is moved so it stays
// in front of the panel it is written on.
constexpr float kOutlineEms = 0.07f;
constexpr float kTowardEye = 0.3f;

void buildWorldTextBatch(const engine::World& world, const AtlasFonts& fonts, const CameraView& camera,
                         std::vector<WorldTextVertex>& out);

}  // namespace render
