// The gameplay scene's menu and settings panel on a 540 x 960 window, on a tall phone and in a wide
// window's upright picture: every button is drawn where its taps land, nothing else catches a tap
// at its centre, and the menu's parts stay on screen without covering each other.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "render/ui/ui_batch.h"
#include "tests/render/render_test_support.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

using engine::Rect;
using engine::Vec2;
using nlohmann::json;

struct Screen {
  const char* name;
  int width, height;
};

// The picture of a 1920 x 1080 window is its middle 608 x 1080 (see the pillarbox tests).
const Screen kScreens[] = {
    {"window 540x960", 540, 960}, {"phone 1080x2400", 1080, 2400}, {"window 1920x1080 between bars", 608, 1080}};

const char* const kMenuParts[] = {"Start",        "Setting_btn",   "SkinSelect_btn",    "NumeralStyle_btn",
                                  "FreeCash_btn", "RemoveAds_btn", "BaseNumberUpgrade", "IncomeUpgrade",
                                  "LevelNoText",  "TotalCash"};

json gameplayCanvas() {
  std::ifstream in(std::string(NUMBERRUN_CONTENT_DIR) + "/scenes/Gameplay.json");
  json scene = json::parse(in);
  for (const json& o : scene["objects"])
    if (o.value("name", "") == "Canvas") return o;
  return json::object();
}

// A drawn rounded box: where the batch put it, read back from its vertices.
struct Shape {
  Vec2 center, half;
};

std::vector<Shape> shapesOf(const std::vector<UiVertex>& v) {
  std::vector<Shape> out;
  for (size_t i = 0; i + 5 < v.size(); i += 6)
    if (v[i].hx > 0) out.push_back({{v[i].x - v[i].lx, v[i].y - v[i].ly}, {v[i].hx, v[i].hy}});
  return out;
}

class MenuLayout : public render_test::RenderWorldTest, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    RenderWorldTest::SetUp();
    device->value.screenWidth = GetParam().width;
    device->value.screenHeight = GetParam().height;
    load(json::array({gameplayCanvas()}));
    ASSERT_NE(world->find("Canvas/MainMenu/Start"), nullptr) << "the gameplay scene's canvas did not load";
    // The loading cover goes a few seconds into the level, before the menu takes taps.
    world->find("Canvas/LoadingImage")->setActive(false);
  }

  Rect screenRect(const std::string& path) {
    const engine::GameObject* go = world->find(path);
    const engine::Canvas* canvas = engine::rootCanvasOf(*go);
    Rect r = engine::canvasRectOf(*go);
    return {canvas->canvasToScreen(r.min), canvas->canvasToScreen(r.size)};
  }

  // Every active button under root is drawn where the raycast maps it, and a tap at its
  // centre reaches it.
  void expectButtonsTapWhereDrawn(const std::string& root) {
    std::vector<UiVertex> v;
    buildUiBatch(*world, atlas, v);
    const std::vector<Shape> shapes = shapesOf(v);
    std::vector<std::string> paths;
    buttonsUnder(*world->find(root), root, paths);
    for (const std::string& path : paths) {
      const engine::Button* b = world->find(path)->getComponent<engine::Button>();
      const Rect hit = screenRect(path);
      const Vec2 c = hit.center();
      const bool drawn = std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) {
        return std::abs(s.center.x - c.x) < 0.01f && std::abs(s.center.y - c.y) < 0.01f &&
               std::abs(s.half.x * 2 - hit.size.x) < 0.01f && std::abs(s.half.y * 2 - hit.size.y) < 0.01f;
      });
      EXPECT_TRUE(drawn) << path << " is not drawn over its hit rectangle";
      EXPECT_EQ(engine::buttonAtScreenPoint(*world, c), b) << "a tap at the drawn centre of " << path;
      EXPECT_GE(hit.min.x, 0) << path;
      EXPECT_GE(hit.min.y, 0) << path;
      EXPECT_LE(hit.max().x, static_cast<float>(GetParam().width)) << path;
      EXPECT_LE(hit.max().y, static_cast<float>(GetParam().height)) << path;
    }
    EXPECT_FALSE(paths.empty()) << "no buttons under " << root;
  }

  static void buttonsUnder(const engine::GameObject& go, const std::string& path, std::vector<std::string>& out) {
    if (!go.activeInHierarchy()) return;
    if (go.getComponent<engine::Button>()) out.push_back(path);
    for (const engine::Transform* child : go.transform().children())
      buttonsUnder(child->gameObject(), path + "/" + child->gameObject().name, out);
  }

  FontAtlas atlas = FontAtlas::bake("/nonexistent.ttf", 16, 64);  // shapes only
};

TEST_P(MenuLayout, MenuButtonsAreTappedWhereTheyAreDrawn) { expectButtonsTapWhereDrawn("Canvas/MainMenu"); }

TEST_P(MenuLayout, MenuPartsStayOnScreenApart) {
  std::map<std::string, Rect> rects;
  for (const char* part : kMenuParts) rects[part] = screenRect(std::string("Canvas/MainMenu/") + part);
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  for (const auto& [name, r] : rects) {
    EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= w && r.max().y <= h)
        << name << " is cut by the screen edge";
    for (const auto& [other, o] : rects) {
      if (name >= other) continue;
      const bool apart = r.max().x <= o.min.x || o.max().x <= r.min.x || r.max().y <= o.min.y || o.max().y <= r.min.y;
      EXPECT_TRUE(apart) << name << " overlaps " << other;
    }
  }
}

TEST_P(MenuLayout, TheSettingsPanelTakesTheTapsWhileOpen) {
  world->find("Canvas/SettingPannel")->setActive(true);
  expectButtonsTapWhereDrawn("Canvas/SettingPannel");
  // The menu under the panel does not start the run: a tap there reaches nothing, or one of the
  // panel's own buttons where the panel reaches down that far (a tall phone).
  const Vec2 start = screenRect("Canvas/MainMenu/Start").center();
  const engine::Button* hit = engine::buttonAtScreenPoint(*world, start);
  if (hit) {
    EXPECT_EQ(hit->gameObject().path().rfind("Canvas/SettingPannel/", 0), 0u) << hit->gameObject().path();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout, testing::ValuesIn(kScreens), test::ByName());

}  // namespace
}  // namespace render
