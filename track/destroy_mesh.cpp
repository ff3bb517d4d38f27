#include "track/destroy_mesh.h"

#include "engine/fracture/fracture.h"

namespace track {

void DestroyMesh::ExplodeMesh() {
  // The scene holds one fracture object; the finish rules tune it before asking.
  auto* fracture = world().findObjectOfType<engine::Fracture>(true);
  if (!fracture) {
    world().log().error("DestroyMesh: the scene has no Fracture object; \"" + gameObject().path() + "\" stays whole");
    return;
  }
  fracture->explode(gameObject());
}

}  // namespace track
