/*
 * Carries the mesh's local box into world space on each call.
 */
#include "engine/mesh/mesh_filter.h"

#include "engine/transform.h"

namespace engine {

Bounds MeshFilter::bounds() const { return transformBounds(transform(), localBounds); }

}  // namespace engine
