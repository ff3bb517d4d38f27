// What the 3D pass takes from the world: which renderers draw, where, and the camera.
#include "render/scene/draw_list.h"

#include "engine/fracture/fracture.h"

#include "tests/render/render_test_support.h"

namespace render {
namespace {

using nlohmann::json;

json meshObject(const std::string& name, json renderer, json extra = json::object()) {
  json filter = {{"type", "MeshFilter"}, {"mesh", "box"}, {"localBounds", {{"center", {0, 1, 0}}, {"size", {2, 2, 2}}}}};
  json o = {{"name", name}, {"components", json::array({filter, renderer})}};
  for (auto& [k, v] : extra.items()) o[k] = v;
  return o;
}

class DrawList : public render_test::RenderWorldTest {};

TEST_F(DrawList, DrawsActiveVisibleRenderersWithTheirFilterAndParents) {
  json child = meshObject("Child", {{"type", "MeshRenderer"}, {"color", "#ff0000"}}, {{"position", {0, 0, 1}}});
  json hiddenRenderer = meshObject("Invisible", {{"type", "MeshRenderer"}, {"visible", false}});
  json offRenderer = meshObject("Off", {{"type", "MeshRenderer"}, {"enabled", false}});
  json inactive = meshObject("Inactive", {{"type", "MeshRenderer"}}, {{"active", false}});
  json noFilter = {{"name", "Bare"}, {"components", {{{"type", "MeshRenderer"}}}}};
  load({{{"name", "Parent"}, {"position", {10, 0, 0}}, {"scale", {3, 3, 3}}, {"children", {child}}},
        hiddenRenderer, offRenderer, inactive, noFilter});
  auto draws = collectMeshDraws(*world);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].mesh, "box");
  EXPECT_NEAR(draws[0].color.r, 1, 1e-6f);
  // The unit box's top corner: bounds (centre 0,1,0, size 2) -> local (1, 2, 1), child offset
  // z 1, parent scale 3 and offset x 10.
  engine::Vec3 corner = draws[0].model.transformPoint({0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(corner.x, 13, 1e-4f);
  EXPECT_NEAR(corner.y, 6, 1e-4f);
  EXPECT_NEAR(corner.z, 6, 1e-4f);
}

TEST_F(DrawList, TheCameraComesFromTheFirstEnabledCamera) {
  json off = {{"name", "Off"}, {"components", json::array({{{"type", "Camera"}, {"enabled", false}, {"fieldOfView", 20}}})}};
  json eye = {{"name", "Eye"}, {"components", json::array({{{"type", "Camera"}, {"fieldOfView", 62}, {"farClipPlane", 250}}})}};
  json rig = {{"name", "Rig"}, {"position", {0, 16, -21}}, {"rotation", {30, 0, 0}}, {"children", json::array({eye})}};
  load(json::array({off, rig}));
  CameraView v = cameraView(*world, 0.5f);
  ASSERT_TRUE(v.fromScene);
  EXPECT_NEAR(v.eye.y, 16, 1e-5f);
  EXPECT_NEAR(v.farPlane, 250, 1e-5f);
  EXPECT_NEAR(v.projection.at(1, 1), 1 / std::tan(31 * engine::kDeg2Rad), 1e-4f);
}

TEST_F(DrawList, WithoutACameraTheViewStillLooksDownTheTrack) {
  load(json::array());
  CameraView v = cameraView(*world, 0.5f);
  EXPECT_FALSE(v.fromScene);
  engine::Vec3 start = (v.projection * v.view).transformPoint({0, 0, 5});
  EXPECT_LT(std::fabs(start.x), 1);
  EXPECT_LT(std::fabs(start.y), 1);
}

TEST_F(DrawList, AShatteredObjectIsDrawnAsItsFragmentsInItsColour) {
  load({meshObject("Digit", {{"type", "MeshRenderer"}, {"color", "#ff8000"}}, {{"position", {0, 0, 10}}}),
        {{"name", "Shatter"}, {"components", {{{"type", "Fracture"}, {"targetFragmentCount", 8}}}}}});
  auto* fracture = world->findObjectsOfType<engine::Fracture>().front();
  auto fragments = fracture->explode(*world->find("Digit"));
  ASSERT_EQ(fragments.size(), 8u);
  auto draws = collectMeshDraws(*world);
  ASSERT_EQ(draws.size(), 8u);
  for (const MeshDraw& d : draws) {
    EXPECT_EQ(d.mesh, "box");
    EXPECT_NEAR(d.color.g, 0.5f, 0.01f);
    engine::Vec3 at = d.model.transformPoint({0, 0, 0});
    EXPECT_NEAR(at.z, 10, 1.5f);  // in the space the digit filled
  }
}

}  // namespace
}  // namespace render
