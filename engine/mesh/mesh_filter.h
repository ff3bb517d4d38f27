#pragma once
// Names the mesh an object shows and how far it reaches in the object's own space, so game code
// can measure a model (the width of a digit, the length of a track piece) without loading it.
#include <string>

#include "engine/component.h"
#include "engine/mesh/bounds.h"
#include "engine/type_registry.h"

namespace engine {

class MeshFilter : public Component {
 public:
  static constexpr const char* kTypeName = "MeshFilter";

  std::string mesh;
  Bounds localBounds{{0, 0, 0}, {1, 1, 1}};

  // The mesh's extent in world space, with the object's position, rotation and scale applied.
  Bounds bounds() const;

  static void reflect(TypeBuilder<MeshFilter>& b) {
    b.field("mesh", &MeshFilter::mesh).field("localBounds", &MeshFilter::localBounds);
  }
};

}  // namespace engine
