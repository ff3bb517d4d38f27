#pragma once
// The assets a digit figure is made of, as scene data names them: a mesh (its name and its extent
// in the figure's own space, which the spacing measures) and a material: a colour, or a pattern of
// two colours, with a glossiness (the MeshRenderer's surface fields).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/codec.h"
#include "engine/mesh/bounds.h"

namespace game {

struct DigitMesh {
  std::string mesh;
  engine::Bounds localBounds{{0, 0, 0}, {1, 1, 1}};
};

struct Material {
  std::string name;
  engine::Color color;
  engine::Color secondColor{1, 1, 1, 1};
  std::string pattern;
  float patternScale = 1;
  float gloss = 0;
};

}  // namespace game

namespace engine {

// {"mesh": "digit_3", "localBounds": {"center": [...], "size": [...]}}; a plain string names the
// mesh and keeps the unit box.
template <>
struct Codec<game::DigitMesh> : CodecBase<game::DigitMesh> {
  static nlohmann::json save(const game::DigitMesh& m);
  static void load(game::DigitMesh& m, const nlohmann::json& j, LoadContext& ctx);
};

// {"name": "Red", "color": "#ff0000"} with any of "secondColor", "pattern", "patternScale" and
// "gloss" as a MeshRenderer names them; a plain string is a colour.
template <>
struct Codec<game::Material> : CodecBase<game::Material> {
  static nlohmann::json save(const game::Material& m);
  static void load(game::Material& m, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
