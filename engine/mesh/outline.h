#pragma once
// A contour drawn around the mesh of the object it sits on, in its own colour, so a figure reads
// against whatever is behind it. The width is in pixels of a 960-pixel-tall view and grows with
// the window, so the figure keeps its look on any screen.
#include "engine/component.h"
#include "engine/type_registry.h"

namespace engine {

class Outline : public Component {
 public:
  static constexpr const char* kTypeName = "Outline";

  Color OutlineColor{1, 1, 1, 1};
  float OutlineWidth = 2;

  // Whether there is anything to draw: enabled, wider than nothing and not see-through.
  bool shows() const;

  static void reflect(TypeBuilder<Outline>& b) {
    b.field("OutlineColor", &Outline::OutlineColor).field("OutlineWidth", &Outline::OutlineWidth);
  }
};

}  // namespace engine
