#include "engine/mesh/register_mesh_types.h"

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"

namespace engine {

void registerMeshTypes(TypeRegistry& types) {
  types.add<MeshFilter>();
  types.add<MeshRenderer>();
}

}  // namespace engine
