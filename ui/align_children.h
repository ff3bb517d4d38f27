#pragma once
// Lays the player's digits out in a centred row, each as wide as its drawn shape, with
// `spacing` after every digit (the last one included).
#include "engine/engine.h"

namespace ui {

class AlignChildren : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AlignChildren";

  float spacing = 0.1f;
  engine::Ref<engine::GameObject> parentTransform;  // kept for the scene data; nothing reads it

  void Start1();

  static void reflect(engine::TypeBuilder<AlignChildren>& b);
};

}  // namespace ui
