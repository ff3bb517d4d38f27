/*
 * Adds the mesh components to the registry, which finds each type's fields through its reflect().
 */
#include "engine/mesh/register_mesh_types.h"

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/outline.h"

namespace engine {

void registerMeshTypes(TypeRegistry& types) {
  types.add<MeshFilter>();
  types.add<MeshRenderer>();
  types.add<Outline>();
}

}  // namespace engine
