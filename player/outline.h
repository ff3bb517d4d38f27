#pragma once
// The outline drawn around a digit figure; skins give it their own colour.
#include "engine/engine.h"

namespace player {

class Outline : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Outline";

  engine::Color OutlineColor{1, 1, 1, 1};
  float OutlineWidth = 2;

  static void reflect(engine::TypeBuilder<Outline>& b) {
    b.field("OutlineColor", &Outline::OutlineColor).field("OutlineWidth", &Outline::OutlineWidth);
  }
};

}  // namespace player
