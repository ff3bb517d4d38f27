#include "engine/mesh/mesh_renderer.h"

#include "engine/game_object.h"
#include "engine/mesh/mesh_filter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  if (const MeshFilter* f = gameObject().getComponent<MeshFilter>()) return f->bounds();
  return {transform().position(), {}};
}

}  // namespace engine
