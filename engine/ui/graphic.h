#pragma once
// Something drawn on a canvas. A graphic with raycastTarget catches taps for the buttons above
// it in the tree, and blocks whatever lies under it.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflection.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  void setColor(Color c) { color = c; }
  void setAlpha(float a) { color.a = clamp01(a); }

  static void reflect(TypeBuilder<Graphic>& b) {
    b.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
  }
};

}  // namespace engine
