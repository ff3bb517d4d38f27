#pragma once
// Draws the mesh of the MeshFilter beside it in one flat colour.
#include "engine/component.h"
#include "engine/mesh/bounds.h"
#include "engine/type_registry.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";

  Color color;
  bool visible = true;

  // World extent of what is drawn: the MeshFilter's bounds, or an empty box at the object.
  Bounds bounds() const;

  static void reflect(TypeBuilder<MeshRenderer>& b) {
    b.field("color", &MeshRenderer::color).field("visible", &MeshRenderer::visible);
  }
};

}  // namespace engine
