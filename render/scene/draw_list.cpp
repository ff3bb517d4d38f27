#include "render/scene/draw_list.h"

#include "engine/camera/camera.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/world.h"

namespace render {

using engine::Vec3;

Mat4 worldMatrix(const engine::Transform& t) {
  Mat4 local = Mat4::trs(t.localPosition, t.localRotation->normalized(), t.localScale);
  return t.parent() ? worldMatrix(*t.parent()) * local : local;
}

std::vector<MeshDraw> collectMeshDraws(const engine::World& world) {
  std::vector<MeshDraw> out;
  for (auto* r : world.findObjectsOfType<engine::MeshRenderer>()) {
    if (!r->enabled() || !r->visible) continue;
    const engine::GameObject& go = r->gameObject();
    auto* filter = go.getComponent<engine::MeshFilter>();
    if (!filter || filter->mesh.empty()) continue;
    const engine::Bounds& b = filter->localBounds;
    Mat4 fit = Mat4::translation(b.center) * Mat4::scale(b.size);
    out.push_back({filter->mesh, worldMatrix(go.transform()) * fit, r->color});
  }
  return out;
}

CameraView cameraView(const engine::World& world, float aspect) {
  CameraView v;
  float fov = 60, nearPlane = 0.3f;
  const engine::Camera* cam = nullptr;
  for (auto* c : world.findObjectsOfType<engine::Camera>())
    if (c->enabled()) {
      cam = c;
      break;
    }
  if (cam) {
    const engine::Transform& t = cam->gameObject().transform();
    v.eye = t.position();
    v.rotation = t.rotation();
    fov = cam->fieldOfView;
    nearPlane = cam->nearClipPlane > 0 ? cam->nearClipPlane : 0.01f;
    v.farPlane = cam->farClipPlane > nearPlane ? cam->farClipPlane : nearPlane + 1;
    v.background = cam->backgroundColor;
    v.fromScene = true;
  } else {
    // Where the run's rig starts: behind and above the start, looking down the track.
    v.eye = {0, 16, -21};
    v.rotation = engine::Quat::euler({30, 0, 0});
  }
  if (fov < 1) fov = 1;
  if (fov > 179) fov = 179;
  v.view = Mat4::view(v.eye, v.rotation);
  v.projection = Mat4::perspective(fov, aspect, nearPlane, v.farPlane);
  return v;
}

}  // namespace render
