/*
 * Reads the world into plain data for the 3D pass: a list of mesh draws and a camera view.
 * collectMeshDraws gives each renderer a matrix from worldMatrix, then either splits it into posed
 * parts, when a figure rig exists for its mesh, or adds one draw with the surface from surfaceOf.
 * cameraView replaces unusable camera settings, so the projection can be built from what a scene
 * holds.
 */
#include "render/scene/draw_list.h"

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/outline.h"
#include "engine/world.h"
#include "render/scene/figure_pose.h"

namespace render {

using engine::Vec3;

// Recurses up to the root, each parent's matrix multiplying from the left, so the object's own
// scale and turn apply first.
Mat4 worldMatrix(const engine::Transform& t) {
  Mat4 local = Mat4::trs(t.localPosition, t.localRotation->normalized(), t.localScale);
  return t.parent() ? worldMatrix(*t.parent()) * local : local;
}

namespace {

Surface surfaceOf(const engine::MeshRenderer& r, const std::function<void(const std::string&)>& report) {
  Surface s;
  s.second = r.secondColor;
  s.patternScale = r.patternScale;
  s.gloss = engine::clamp01(r.gloss);
  // An unknown name leaves the pattern at 0, which draws plain.
  if (auto p = engine::surfacePatternNamed(r.pattern))
    s.pattern = static_cast<int>(*p);
  else if (report)
    report(r.gameObject().path() + ": MeshRenderer pattern \"" + r.pattern +
           "\" is not one of plain, stripes, dots, gradient, checker; drawn plain");
  // Written as a negated comparison so that NaN also falls back to 1.
  if (!(s.patternScale > 0.01f)) s.patternScale = 1;
  s.texture = r.texture;
  s.textureScale = r.textureScale;
  s.textureOffset = r.textureOffset;
  s.emission = r.emissionColor;
  return s;
}

}  // namespace

std::vector<MeshDraw> collectMeshDraws(const engine::World& world, FigureRigs* figures,
                                       const std::function<void(const std::string&)>& report) {
  std::vector<MeshDraw> out;
  for (auto* r : world.findObjectsOfType<engine::MeshRenderer>()) {
    if (!r->enabled() || !r->visible) continue;
    const engine::GameObject& go = r->gameObject();
    auto* filter = go.getComponent<engine::MeshFilter>();
    if (!filter || filter->mesh.empty()) continue;
    const engine::Bounds& b = filter->localBounds;
    // Stretches a unit box centred on the origin over the bounds: with centre y 1 and size y 2,
    // -0.5..0.5 becomes 0..2.
    Mat4 fit = Mat4::translation(b.center) * Mat4::scale(b.size);
    Mat4 model = worldMatrix(go.transform()) * fit;
    // Without rigs, or with no rig for this mesh, the mesh is drawn whole below.
    if (const FigureRig* rig = figures ? figures->find(filter->mesh) : nullptr) {
      const auto* anim = go.getComponent<engine::Animator>();
      appendFigureDraws(*rig, poseAt(motionOf(anim), phaseOf(go, anim)), model, r->color, out);
      continue;
    }
    MeshDraw d{filter->mesh, model, r->color, surfaceOf(*r, report)};
    d.castsShadow = r->castShadows;
    // Otherwise the width stays 0, which means no outline.
    if (const auto* o = go.getComponent<engine::Outline>(); o && o->shows()) {
      d.outline = o->OutlineColor;
      d.outlineWidth = o->OutlineWidth;
    }
    out.push_back(std::move(d));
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
    // The perspective needs 0 < near < far. A near of 0.3 with a far of 0.1 gives a far of 1.3.
    nearPlane = cam->nearClipPlane > 0 ? cam->nearClipPlane : 0.01f;
    v.farPlane = cam->farClipPlane > nearPlane ? cam->farClipPlane : nearPlane + 1;
    v.background = cam->backgroundColor;
    v.fromScene = true;
  } else {
    // Where the run's rig starts: behind and above the start, looking down the track.
    v.eye = {0, 16, -21};
    v.rotation = engine::Quat::euler({30, 0, 0});
  }
  // At 0 or 180 degrees the perspective's tangent degenerates, so the angle stays within 1..179.
  if (fov < 1) fov = 1;
  if (fov > 179) fov = 179;
  v.view = Mat4::view(v.eye, v.rotation);
  v.projection = Mat4::perspective(fov, aspect, nearPlane, v.farPlane);
  return v;
}

}  // namespace render
