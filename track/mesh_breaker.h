#pragma once
// Splits its object's mesh into one object per triangle ("MeshPiece0", "MeshPiece3", ... named
// by the triangle's first index), each at the world origin with the triangle in world
// coordinates, and hides the original. Level data can call it; the game itself does not.
#include "engine/engine.h"

namespace track {

class MeshBreaker : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MeshBreaker";

  void Breaker() { BreakMesh(); }
  void BreakMesh();

  static void reflect(engine::TypeBuilder<MeshBreaker>& b) {
    b.op("Breaker", &MeshBreaker::Breaker).op("BreakMesh", &MeshBreaker::BreakMesh);
  }
};

}  // namespace track
