#pragma once
// Marks an object that can be shattered (finish obstacles, the parts of a finish number, the
// digits of the player's number) and shatters it through the scene's fracture object.
#include "engine/engine.h"

namespace track {

class DestroyMesh : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DestroyMesh";

  bool Istrigger = false;  // set once a finish obstacle has been smashed
  bool IsCompleteObstacle = false;
  bool IsLast = false;

  // Hides this object and throws its fragments, with the fracture object's current settings.
  void ExplodeMesh();

  static void reflect(engine::TypeBuilder<DestroyMesh>& b) {
    b.field("Istrigger", &DestroyMesh::Istrigger)
        .field("IsCompleteObstacle", &DestroyMesh::IsCompleteObstacle)
        .field("IsLast", &DestroyMesh::IsLast)
        .op("ExplodeMesh", &DestroyMesh::ExplodeMesh);
  }
};

}  // namespace track
