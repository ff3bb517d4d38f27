// What the 3D pass takes from the world: which renderers draw, where, and the camera.
#include "render/scene/draw_list.h"

#include "engine/fracture/fracture.h"
#include "engine/mesh/mesh_renderer.h"
#include "render/scene/outline_bands.h"
#include "tests/render/render_test_support.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

using nlohmann::json;

// The box is 2 units wide and centred at y 1, so it stands on y 0 of its object. A key in `extra`
// replaces the whole entry: passing "components" would drop the filter and the renderer.
json meshObject(const std::string& name, json renderer, json extra = json::object()) {
  json filter = {
      {"type", "MeshFilter"}, {"mesh", "box"}, {"localBounds", {{"center", {0, 1, 0}}, {"size", {2, 2, 2}}}}};
  json o = {{"name", name}, {"components", json::array({filter, renderer})}};
  for (auto& [k, v] : extra.items()) o[k] = v;
  return o;
}

class DrawList : public render_test::RenderWorldTest {};

// Each of the other four objects fails on one condition alone: a hidden renderer, a disabled one,
// an inactive object or a missing filter. The count of one therefore checks all four at once.
TEST_F(DrawList, DrawsActiveVisibleRenderersWithTheirFilterAndParents) {
  json child = meshObject("Child", {{"type", "MeshRenderer"}, {"color", "#ff0000"}}, {{"position", {0, 0, 1}}});
  json hiddenRenderer = meshObject("Invisible", {{"type", "MeshRenderer"}, {"visible", false}});
  json offRenderer = meshObject("Off", {{"type", "MeshRenderer"}, {"enabled", false}});
  json inactive = meshObject("Inactive", {{"type", "MeshRenderer"}}, {{"active", false}});
  json noFilter = {{"name", "Bare"}, {"components", {{{"type", "MeshRenderer"}}}}};
  load({{{"name", "Parent"}, {"position", {10, 0, 0}}, {"scale", {3, 3, 3}}, {"children", {child}}},
        hiddenRenderer,
        offRenderer,
        inactive,
        noFilter});
  auto draws = collectMeshDraws(*world);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].mesh, "box");
  EXPECT_NEAR(draws[0].color.r, 1, 1e-6f);
  // The unit box's top corner: bounds (centre 0,1,0, size 2) -> local (1, 2, 1), child offset
  // z 1, parent scale 3 and offset x 10.
  engine::Vec3 corner = draws[0].model.transformPoint({0.5f, 0.5f, 0.5f});
  // The child's offset turns (1, 2, 1) into (1, 2, 2), the parent's scale makes it (3, 6, 6) and
  // its position (13, 6, 6). Scaling before the child's offset would give z 4.
  EXPECT_NEAR(corner.x, 13, 1e-4f);
  EXPECT_NEAR(corner.y, 6, 1e-4f);
  EXPECT_NEAR(corner.z, 6, 1e-4f);
}

// The disabled camera stands first in the scene, so the search has to pass over it. The enabled
// one sits in a rig and has no position of its own, so its eye must come from the parent's.
TEST_F(DrawList, TheCameraComesFromTheFirstEnabledCamera) {
  json off = {{"name", "Off"},
              {"components", json::array({{{"type", "Camera"}, {"enabled", false}, {"fieldOfView", 20}}})}};
  json eye = {{"name", "Eye"},
              {"components", json::array({{{"type", "Camera"}, {"fieldOfView", 62}, {"farClipPlane", 250}}})}};
  json rig = {{"name", "Rig"}, {"position", {0, 16, -21}}, {"rotation", {30, 0, 0}}, {"children", json::array({eye})}};
  load(json::array({off, rig}));
  CameraView v = cameraView(*world, 0.5f);
  ASSERT_TRUE(v.fromScene);
  EXPECT_NEAR(v.eye.y, 16, 1e-5f);
  EXPECT_NEAR(v.farPlane, 250, 1e-5f);
  // The vertical entry is 1 / tan of half the field of view: 62 degrees give about 1.66, where the
  // disabled camera's 20 would give about 5.67. The aspect of 0.5 does not enter it.
  EXPECT_NEAR(v.projection.at(1, 1), 1 / std::tan(31 * engine::kDeg2Rad), 1e-4f);
}

TEST_F(DrawList, WithoutACameraTheViewStillLooksDownTheTrack) {
  load(json::array());
  CameraView v = cameraView(*world, 0.5f);
  EXPECT_FALSE(v.fromScene);
  // A point 5 units up the track must land between -1 and 1 both across and up, which is inside
  // the picture.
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
  // Eight and not nine: once shattered, the digit itself is no longer drawn.
  ASSERT_EQ(draws.size(), 8u);
  for (const MeshDraw& d : draws) {
    EXPECT_EQ(d.mesh, "box");
    // 0x80 / 255 is 0.502, hence the wider tolerance.
    EXPECT_NEAR(d.color.g, 0.5f, 0.01f);
    engine::Vec3 at = d.model.transformPoint({0, 0, 0});
    // The digit is 2 units deep around z 10, so the centre of a fragment inside it lies between 9
    // and 11.
    EXPECT_NEAR(at.z, 10, 1.5f);  // in the space the digit filled
  }
}

// The surface and the outline come from the renderer's and the Outline's fields; a pattern name
// nobody knows draws plain and is told.
struct SurfaceCase {
  const char* name;
  json renderer;
  json outline;  // null: no Outline component
  // The number the pattern's name becomes: 0 for plain, 1 for stripes, 4 for checker, and 0 again
  // for an unknown name.
  int pattern;
  float gloss;
  float outlineWidth;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one RenderWorldTest already has.
class DrawSurfaces : public render_test::RenderWorldTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(DrawSurfaces, CarryThePatternGlossAndOutline) {
  const SurfaceCase& c = GetParam();
  json o = meshObject("Figure", c.renderer);
  // A nullptr in the table becomes a JSON null, which leaves the component out; an Outline that is
  // present but disabled is a case of its own.
  if (!c.outline.is_null()) o["components"].push_back(c.outline);
  load(json::array({o}));
  std::vector<std::string> reports;
  auto draws = collectMeshDraws(*world, nullptr, [&](const std::string& m) { reports.push_back(m); });
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].surface.pattern, c.pattern);
  EXPECT_NEAR(draws[0].surface.gloss, c.gloss, 1e-5f);
  EXPECT_NEAR(draws[0].outlineWidth, c.outlineWidth, 1e-5f);
  // Only "plaid" counts as unknown here, so a row with another unknown name needs this condition
  // widened. contains() must come first, since operator[] on a const json may not be used with a
  // missing key.
  const bool unknownPattern = c.renderer.contains("pattern") && c.renderer["pattern"] == "plaid";
  EXPECT_EQ(reports.size(), unknownPattern ? 1u : 0u);
  if (unknownPattern) {
    EXPECT_NE(reports[0].find("Figure"), std::string::npos);
  }
}

// Gloss is held to at most 1, so 3 arrives as 1. A disabled outline and one of width 0 both end as
// width 0, the same as having none.
INSTANTIATE_TEST_SUITE_P(
    Renderers, DrawSurfaces,
    testing::Values(
        SurfaceCase{"plain", {{"type", "MeshRenderer"}}, nullptr, 0, 0, 0},
        SurfaceCase{"stripes", {{"type", "MeshRenderer"}, {"pattern", "stripes"}, {"gloss", 0.4}}, nullptr, 1, 0.4f, 0},
        SurfaceCase{"checker", {{"type", "MeshRenderer"}, {"pattern", "checker"}}, nullptr, 4, 0, 0},
        SurfaceCase{"gloss over one is one", {{"type", "MeshRenderer"}, {"gloss", 3}}, nullptr, 0, 1, 0},
        SurfaceCase{"unknown pattern", {{"type", "MeshRenderer"}, {"pattern", "plaid"}}, nullptr, 0, 0, 0},
        SurfaceCase{"outlined", {{"type", "MeshRenderer"}}, {{"type", "Outline"}, {"OutlineWidth", 5}}, 0, 0, 5},
        SurfaceCase{
            "outline switched off", {{"type", "MeshRenderer"}}, {{"type", "Outline"}, {"enabled", false}}, 0, 0, 0},
        SurfaceCase{
            "outline of no width", {{"type", "MeshRenderer"}}, {{"type", "Outline"}, {"OutlineWidth", 0}}, 0, 0, 0}),
    test::ByName());

// A tiling texture, its scale and offset, the emission and the shadow switch travel to the draw as the renderer has
// them.
TEST_F(DrawList, CarriesTheTextureItsOffsetAndTheEmission) {
  // The scene's offset of 0.25 is only a starting value: the call below replaces it, and the draw
  // must show 1.5, not wrapped into 0 to 1.
  load(json::array({meshObject("Strip", {{"type", "MeshRenderer"},
                                         {"texture", "arrows"},
                                         {"textureScale", {8, 1}},
                                         {"textureOffset", {0.25, 0}},
                                         {"emissionColor", {0.5, 0.25, 0, 1}},
                                         {"castShadows", false}}),
                    meshObject("Plain", {{"type", "MeshRenderer"}})}));
  auto* strip = world->find("Strip")->getComponent<engine::MeshRenderer>();
  ASSERT_TRUE(strip->setTextureOffset("_MainTex", {1.5f, 0}));
  // Another property name is refused, and the offset check further down shows that the refused
  // call changed nothing.
  EXPECT_FALSE(strip->setTextureOffset("_BumpMap", {9, 9}));
  auto draws = collectMeshDraws(*world);
  ASSERT_EQ(draws.size(), 2u);
  const Surface& s = draws[0].surface;
  EXPECT_EQ(s.texture, "arrows");
  EXPECT_EQ(s.textureScale, (engine::Vec2{8, 1}));
  EXPECT_EQ(s.textureOffset, (engine::Vec2{1.5f, 0}));
  EXPECT_EQ(s.emission, (engine::Color{0.5f, 0.25f, 0, 1}));
  // A renderer with only its type set draws without a texture or emission and still casts a
  // shadow.
  EXPECT_EQ(draws[1].surface.texture, "");
  EXPECT_EQ(draws[1].surface.emission, (engine::Color{0, 0, 0, 0}));
  EXPECT_FALSE(draws[0].castsShadow);
  EXPECT_TRUE(draws[1].castsShadow);
}

// The dark edge lies outside the outline's colour, for any width, and both stand off the ground.
TEST(OutlineBandsTest, TheDarkEdgeIsWiderAndDarker) {
  // Band 0 is the dark edge and band 1 the outline itself, which keeps the asked width. The
  // outline is white, so its channels sum to 3, while those of the edge must stay under 1.
  for (float width : {0.5f, 2.f, 5.f, 12.f}) {
    OutlineBands b = outlineBands({1, 1, 1, 1}, width);
    EXPECT_GT(b.bands[0].pixels, b.bands[1].pixels);
    EXPECT_NEAR(b.bands[1].pixels, width, 1e-6f);
    EXPECT_GT(b.bands[0].liftShare, 0);
    EXPECT_LT(b.bands[0].color.r + b.bands[0].color.g + b.bands[0].color.b, 1.0f);
  }
}

// The depth is the sum of what each side of the box contributes along the direction. On the
// diagonal the sides 1 and 0.3 give 1.3 * 0.707, about 0.92.
TEST(OutlineBandsTest, TheDepthOfAPlacedBoxAlongAView) {
  const Mat4 slab = Mat4::scale({2, 1, 0.3f});
  EXPECT_NEAR(boxDepthAlong(slab, {0, 0, 1}), 0.3f, 1e-5f);
  EXPECT_NEAR(boxDepthAlong(slab, {1, 0, 0}), 2, 1e-5f);
  const float s = std::sqrt(0.5f);
  EXPECT_NEAR(boxDepthAlong(slab, {0, s, s}), (1 + 0.3f) * s, 1e-5f);
  // The slab is scaled first and then turned, so its thin side of 0.3 now faces along x, where the
  // unturned slab measured 2.
  const Mat4 turned = Mat4::rotation(engine::Quat::euler({0, 90, 0})) * slab;
  EXPECT_NEAR(boxDepthAlong(turned, {1, 0, 0}), 0.3f, 1e-4f);
}

}  // namespace
}  // namespace render
