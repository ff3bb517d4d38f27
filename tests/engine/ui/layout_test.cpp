// Canvas scaling to the screen, rectangle layout, and the values that stay within range: slider
// values, fill amounts and group alphas.
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/support/case_names.h"

namespace ui_test {
namespace {

using engine::Rect;
using engine::Vec2;

// Compares the corner and the size with a small tolerance, as the positions come out of float
// scaling. The label tells which case or element failed.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << what;
  EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << what;
  EXPECT_NEAR(got.size.x, want.size.x, 1e-3f) << what;
  EXPECT_NEAR(got.size.y, want.size.y, 1e-3f) << what;
}

TEST(CanvasScale, TheCanvasIsAlwaysTheReferenceWidth) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // Match 0 takes the ratio of the widths, 1242 / 1080 = 1.15, and match 1 that of the heights,
  // 2688 / 1920 = 1.4. In between the blend is geometric: ratios of 2 and 1 at 0.5 give the square
  // root of 2, where a plain average would give 1.5.
  const Case cases[] = {
      {{1080, 1920}, 0, 1},
      {{720, 1280}, 0, 2.f / 3},
      {{1242, 2688}, 0, 1.15f},
      {{1242, 2688}, 1, 1.4f},
      {{2160, 1920}, 0.5f, std::sqrt(2.f)},
      {{0, 0}, 0, 1},  // no screen yet: no scaling rather than a division by zero
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::Canvas::scaleFor({1080, 1920}, c.screen, c.match), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

struct LayoutCase {
  const char* name;
  json rect;
  Rect expected;  // inside a 1080 x 1920 parent
};

// Centred: the minimum is 540 - 200 = 340 across and 960 - 300 - 100 = 560 up. With a margin,
// sizeDelta is added to the anchored width, 1080 - 40 = 1040, which leaves 20 on each side, and y
// is 100 - 75 = 25. In the corner the pivot is the top right, so x is 1080 - 10 - 100 = 970 and y
// is 1920 - 10 - 100 = 1810.
const LayoutCase kLayouts[] = {
    {"centred", rect({0, -300}, {400, 200}), {{340, 560}, {400, 200}}},
    {"stretched over the parent",
     {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
     {{0, 0}, {1080, 1920}}},
    {"stretched with a margin",
     {{"type", "RectTransform"},
      {"anchorMin", {0, 0}},
      {"anchorMax", {1, 0}},
      {"sizeDelta", {-40, 150}},
      {"anchoredPosition", {0, 100}}},
     {{20, 25}, {1040, 150}}},
    {"pinned to the top-right corner by its own corner",
     {{"type", "RectTransform"},
      {"anchorMin", {1, 1}},
      {"anchorMax", {1, 1}},
      {"pivot", {1, 1}},
      {"anchoredPosition", {-10, -10}},
      {"sizeDelta", {100, 100}}},
     {{970, 1810}, {100, 100}}},
};

class RectLayout : public UiTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, PlacesTheElementInItsParent) {
  const LayoutCase& c = GetParam();
  // On the reference canvas, and on a screen of another size: canvas units do not change.
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{720, 1280}}) {
    // The screen size is set before SetUp, so the new world starts with it. Both screens have the
    // shape of the reference canvas, so the canvas height stays 1920 and one expected rectangle
    // serves both.
    device->value.screenWidth = static_cast<int>(screen.x);
    device->value.screenHeight = static_cast<int>(screen.y);
    SetUp();
    load({{{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children", {{{"name", "Box"}, {"components", {c.rect}}}}}}});
    ASSERT_TRUE(world->log().lines().empty()) << logText();
    expectRect(component<engine::RectTransform>("Canvas/Box").canvasRect(), c.expected,
               std::string(c.name) + " on " + std::to_string(static_cast<int>(screen.x)));
  }
}

INSTANTIATE_TEST_SUITE_P(Anchors, RectLayout, testing::ValuesIn(kLayouts), test::ByName());

TEST_F(UiTest, AScaledParentScalesItsChildrenAboutItsPivot) {
  load({{{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}}},
         {"children",
          {{{"name", "Panel"},
            {"scale", {2, 2, 1}},
            {"components", {rect({0, 0}, {200, 100})}},
            {"children", {{{"name", "Badge"}, {"components", {rect({50, 0}, {20, 20})}}}}}}}}}});
  ASSERT_TRUE(world->log().lines().empty()) << logText();
  // The panel is centred on (540, 960) and doubled to 400 x 200 about that point, so its minimum
  // is (340, 860).
  expectRect(component<engine::RectTransform>("Canvas/Panel").canvasRect(), {{340, 860}, {400, 200}}, "panel");
  // The parent's scale applies to the badge's offset as well as to its size: 50 becomes 100, the
  // centre is (640, 960), and a 40 x 40 box starts at (620, 940).
  expectRect(component<engine::RectTransform>("Canvas/Panel/Badge").canvasRect(), {{620, 940}, {40, 40}}, "badge");
}

TEST_F(UiTest, SliderValuesStayInRangeAndReportChanges) {
  json slider = {{"type", "Slider"}, {"value", 3}, {"onValueChanged", {{"target", "Manager"}, {"op", "OnSlide"}}}};
  load(json::array({{{"name", "Bar"}, {"components", json::array({slider})}}}));
  engine::Slider& s = component<engine::Slider>("Bar");
  EXPECT_FLOAT_EQ(s.value(), 1) << "scene data is clamped too, and reports nothing";
  // The order counts, as a write is compared with the value before it. Writing 0 after -2 was
  // clamped to 0 changes nothing, so five writes give four reports. NaN has no place in the range
  // and is kept as 0.
  const std::pair<float, float> writes[] = {{0.25f, 0.25f}, {-2, 0}, {0, 0}, {7, 1}, {NAN, 0}};
  for (auto [written, kept] : writes) {
    s.setValue(written);
    EXPECT_FLOAT_EQ(s.value(), kept) << written;
  }
  // A write that leaves the value as it was reports nothing.
  EXPECT_EQ(menu().calls, (std::vector<std::string>{"OnSlide(0.25)", "OnSlide(0.0)", "OnSlide(1.0)", "OnSlide(0.0)"}));
  s.setValueWithoutNotify(0.5f);
  // Still four reports after a fifth change, because this setter does not notify.
  EXPECT_EQ(menu().calls.size(), 4u);
}

TEST_F(UiTest, FillAmountsAndAlphasStayBetweenZeroAndOne) {
  // Two values start out of range, the alpha of 4 and the fill of 1.5, and both must be 1 once
  // loaded. The canvas alpha of 0.5 is in range and is there for the product checked below.
  load({{{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}, {{"type", "CanvasGroup"}, {"alpha", 0.5}}}},
         {"children",
          {{{"name", "Fade"},
            {"components", {{{"type", "CanvasGroup"}, {"alpha", 4}}}},
            {"children", {{{"name", "Bar"}, {"components", {{{"type", "Image"}, {"fillAmount", 1.5}}}}}}}}}}}});
  ASSERT_TRUE(world->log().lines().empty()) << logText();
  engine::Image& bar = component<engine::Image>("Canvas/Fade/Bar");
  EXPECT_FLOAT_EQ(bar.fillAmount, 1);
  bar.setFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0);
  // A direct write to the field, to show that the getter reads the same value the setter writes.
  bar.fillAmount = 0.4f;
  EXPECT_FLOAT_EQ(bar.getFillAmount(), 0.4f);

  EXPECT_FLOAT_EQ(component<engine::CanvasGroup>("Canvas/Fade").alpha, 1);
  // 0.5 from the canvas times the clamped 1 from Fade. Had the 4 been kept, the product would be
  // 2.
  EXPECT_FLOAT_EQ(engine::groupAlpha(object("Canvas/Fade/Bar")), 0.5f) << "groups up the tree multiply";
  component<engine::CanvasGroup>("Canvas/Fade").setAlpha(0.5f);
  // The product follows the new alpha without a frame being run: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(engine::groupAlpha(object("Canvas/Fade/Bar")), 0.25f);
}

}  // namespace
}  // namespace ui_test
