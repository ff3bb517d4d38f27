// The UI canvases turned into triangles: where images land on screen, fill, fading and order.
#include "render/ui/ui_batch.h"

#include "tests/render/render_test_support.h"

namespace render {
namespace {

using nlohmann::json;

// Loads small canvas scenes written as JSON, has buildUiBatch turn them into vertices and checks
// the rectangles that come out. panel() puts the RectTransform at component 0 and the Image at 1,
// with extras after them; tests that alter an Image later rely on that index. The fixture's
// build() folds the vertices into one Quad per rectangle in drawing order, while the rounded-image
// test reads the raw vertices itself.
json panel(const std::string& name, std::vector<float> pos, std::vector<float> size, const std::string& color,
           json extra = json::array(), json children = json::array()) {
  json comps = {{{"type", "RectTransform"}, {"anchoredPosition", pos}, {"sizeDelta", size}},
                {{"type", "Image"}, {"color", color}}};
  for (auto& e : extra) comps.push_back(e);
  return {{"name", name}, {"components", comps}, {"children", children}};
}

struct Quad {
  float x0, y0, x1, y1, r, a;
};

// Six vertices make one rectangle, the first and third being opposite corners, so 18 vertices give
// three quads. Colour comes from the first vertex alone. The bound i + 5 < size also holds for an
// empty batch, where size - 5 would wrap round.
std::vector<Quad> quads(const std::vector<UiVertex>& v) {
  std::vector<Quad> out;
  for (size_t i = 0; i + 5 < v.size(); i += 6) out.push_back({v[i].x, v[i].y, v[i + 2].x, v[i + 2].y, v[i].r, v[i].a});
  return out;
}

class UiBatch : public render_test::RenderWorldTest {
 protected:
  std::vector<Quad> build() {
    std::vector<UiVertex> v;
    buildUiBatch(*world, atlas, v);
    return quads(v);
  }
  FontAtlas atlas = FontAtlas::bake("/nonexistent.ttf", 16, 64);  // rectangles only
};

TEST_F(UiBatch, ImagesLandAtTheirCanvasRectangleScaledToTheScreen) {
  load({{{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}}},
         {"children", {panel("Bar", {0, 0}, {400, 100}, "#ff0000")}}}});
  auto q = build();
  ASSERT_EQ(q.size(), 1u);
  // 400 x 100 canvas units in the middle of a 1080 x 1920 canvas, at half scale.
  EXPECT_NEAR(q[0].x0, 170, 1e-3f);
  EXPECT_NEAR(q[0].x1, 370, 1e-3f);
  EXPECT_NEAR(q[0].y0, 455, 1e-3f);
  EXPECT_NEAR(q[0].y1, 505, 1e-3f);
  EXPECT_NEAR(q[0].r, 1, 1e-6f);
}

TEST_F(UiBatch, FillShortensFromTheLeftAndGroupsFade) {
  load({{{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}, {{"type", "CanvasGroup"}, {"alpha", 0.5}}}},
         {"children",
          {panel("Bar", {0, 0}, {400, 100}, "#ffffff",
                 {{{"type", "Image"}, {"color", "#000000"}, {"fillAmount", 0.25}}})}}}});
  // The extra Image replaces nothing: a second Image on one object draws after the first.
  auto q = build();
  ASSERT_EQ(q.size(), 2u);
  // At half scale the full bar is 400 x 0.5 = 200 pixels wide; a fill of 0.25 leaves 50 of them,
  // with the left edge unmoved.
  EXPECT_NEAR(q[0].x1 - q[0].x0, 200, 1e-3f);
  EXPECT_NEAR(q[1].x1 - q[1].x0, 50, 1e-3f);
  EXPECT_NEAR(q[1].x0, q[0].x0, 1e-3f);
  EXPECT_NEAR(q[0].a, 0.5f, 1e-6f);
}

TEST_F(UiBatch, DrawsParentsBeforeChildrenAndSkipsWhatIsOffOrInvisible) {
  json hidden = panel("Hidden", {0, 0}, {10, 10}, "#00ff00");
  hidden["active"] = false;
  json clear = panel("Clear", {0, 0}, {10, 10}, "#00ff0000");
  json off = panel("Off", {0, 0}, {10, 10}, "#00ff00");
  off["components"][1]["enabled"] = false;
  // Listed first yet drawn last: the sorting order of 1 outranks the place in the scene.
  load({{{"name", "Top"},
         {"components", {{{"type", "Canvas"}, {"sortingOrder", 1}}}},
         {"children", {panel("Overlay", {0, 0}, {10, 10}, "#0000ff")}}},
        {{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}}},
         {"children",
          {panel("Back", {0, 0}, {100, 100}, "#ff0000", json::array(),
                 json::array({panel("Front", {0, 0}, {50, 50}, "#808080")})),
           hidden, clear, off}}}});
  auto q = build();
  // The hidden, clear and off panels are green, with a red of 0 just like the overlay, so it is
  // this count that shows they were left out.
  ASSERT_EQ(q.size(), 3u);
  EXPECT_NEAR(q[0].r, 1, 1e-6f);            // Back
  EXPECT_NEAR(q[1].r, 128 / 255.f, 1e-3f);  // Front, over Back
  EXPECT_NEAR(q[2].r, 0, 1e-6f);            // the higher canvas last
}

TEST_F(UiBatch, RoundedImagesKeepTheirBoxAndButtonsStandOnADarkerBase) {
  json pill = panel("Pill", {0, 0}, {400, 100}, "#ff0000");
  pill["components"][1]["cornerRadius"] = 500;  // more than the box allows: a pill
  json button = panel("Button", {0, -400}, {200, 200}, "#808080", {{{"type", "Button"}}});
  button["components"][1]["cornerRadius"] = 20;
  load({{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {pill, button}}}});
  std::vector<UiVertex> v;
  buildUiBatch(*world, atlas, v);
  ASSERT_EQ(v.size(), 18u) << "the pill, then the button's base and face";
  // Half scale: the pill's box is 200 x 50 pixels around the screen's centre, its radius half
  // its height.
  EXPECT_NEAR(v[0].x - v[0].lx, 270, 1e-3f);
  EXPECT_NEAR(v[0].y - v[0].ly, 480, 1e-3f);
  EXPECT_NEAR(v[0].hx, 100, 1e-3f);
  EXPECT_NEAR(v[0].hy, 25, 1e-3f);
  // A radius of 500 canvas units would be 250 pixels; it is capped at half the shorter side, 50 /
  // 2 = 25.
  EXPECT_NEAR(v[0].radius, 25, 1e-3f);
  // The pill takes vertices 0 to 5, the base 6 to 11 and the face 12 to 17, so the face is drawn
  // over the base.
  const UiVertex &base = v[6], &face = v[12];
  EXPECT_NEAR(face.radius, 10, 1e-3f) << "the radius is in canvas units";
  EXPECT_LT(base.y - base.ly, face.y - face.ly) << "the base shows below the face";
  EXPECT_LT(base.r, face.r) << "and is darker";
}

}  // namespace
}  // namespace render
