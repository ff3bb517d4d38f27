#include "track/mesh_breaker.h"

#include <array>

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"

namespace track {

namespace {

// Meshes here are named primitives scaled to their bounds; the box is the one with triangles
// worth splitting: 12 of them, two per face, corners of the unit cube.
using Triangle = std::array<engine::Vec3, 3>;

std::vector<Triangle> boxTriangles() {
  std::vector<Triangle> out;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-0.5f, 0.5f}) {
      auto corner = [&](float u, float v) {
        engine::Vec3 p;
        p[axis] = side;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = v;
        return p;
      };
      out.push_back({corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f)});
      out.push_back({corner(-0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)});
    }
  return out;
}

}  // namespace

void MeshBreaker::BreakMesh() {
  auto* filter = gameObject().getComponent<engine::MeshFilter>();
  if (!filter) {
    world().log().error("MeshFilter component not found!");
    return;
  }
  if (filter->mesh != "box") {
    world().log().error("MeshBreaker: mesh \"" + filter->mesh + "\" on \"" + gameObject().path() +
                        "\" has no triangles to split");
    return;
  }
  auto* renderer = gameObject().getComponent<engine::MeshRenderer>();
  const engine::Bounds& local = filter->localBounds;
  int k = 0;
  for (const Triangle& tri : boxTriangles()) {
    // The piece sits at the origin and its box spans the triangle's corners in world space.
    engine::Bounds span{transform().transformPoint(local.center + engine::scaled(tri[0], local.size)), {}};
    for (int i = 1; i < 3; ++i)
      span.encapsulate(transform().transformPoint(local.center + engine::scaled(tri[i], local.size)));
    engine::GameObject* piece = world().createObject("MeshPiece" + std::to_string(k));
    auto* mf = piece->addComponent<engine::MeshFilter>();
    mf->mesh = "triangle";
    mf->localBounds = span;
    auto* mr = piece->addComponent<engine::MeshRenderer>();
    if (renderer) mr->color = renderer->color;
    k += 3;
  }
  if (renderer) renderer->setEnabled(false);
}

}  // namespace track
