// Where a click lands in the game: window units from the top-left to pixels of the game's picture
// from its bottom-left, on a plain window, a high-density one and a wide one with bars; and in a
// 1920 x 1080 window a click on TAP TO PLAY, or on the settings panel's Back, reaches that button.
#include "app/desktop/cursor_pixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop/game_viewport.h"
#include "app/sim/game_host.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_raycast.h"
#include "tests/support/case_names.h"

namespace desktop {
namespace {

struct CursorCase {
  const char* name;
  WindowShape shape;
  double x, y;  // the cursor
  engine::Vec2 expected;
};

const CursorCase kCursorCases[] = {
    {"top-left of a plain window", {540, 960, 540, 960}, 0, 0, {0, 960}},
    {"bottom-right of a plain window", {540, 960, 540, 960}, 540, 960, {540, 0}},
    {"a high-density window counts pixels", {540, 960, 1080, 1920}, 100, 200, {200, 1520}},
    {"a wide window's picture starts after the bar", {1920, 1080, 1920, 1080}, 656 + 304, 540, {304, 540}},
    {"a click in the left bar is outside the picture", {1920, 1080, 1920, 1080}, 10, 540, {10 - 656, 540}},
};

class CursorPixels : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorPixels, LandWhereTheGameDrawsThem) {
  const CursorCase& c = GetParam();
  const engine::Vec2 p =
      cursorToGamePixels(c.x, c.y, c.shape, gameViewport(c.shape.framebufferWidth, c.shape.framebufferHeight));
  EXPECT_FLOAT_EQ(p.x, c.expected.x);
  EXPECT_FLOAT_EQ(p.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Windows, CursorPixels, testing::ValuesIn(kCursorCases), test::ByName());

TEST(WideWindowClicks, ReachTheStartButtonAndTheSettingsBack) {
  const WindowShape wide{1920, 1080, 1920, 1080};
  const render::Viewport game = gameViewport(wide.framebufferWidth, wide.framebufferHeight);
  auto device = std::make_shared<engine::FakeDevice>();
  device->value.screenWidth = game.width;
  device->value.screenHeight = game.height;
  sim::HostOptions options;
  options.device = device;
  sim::GameHost host(options);
  engine::World& world = host.world();
  ASSERT_TRUE(world.loadSceneNow(host.gameplayScene()));
  world.runFrame(1.0 / 60.0);
  world.find("Canvas/LoadingImage")->setActive(false);

  // The window point over a button's drawn centre, clicked back into the game.
  auto clickAtDrawnCentre = [&](const std::string& path) -> std::string {
    const engine::Vec2 c = engine::screenRectOf(*world.find(path)).center();
    const double x = c.x + game.x, y = wide.windowHeight - (c.y + game.y);
    EXPECT_TRUE(x >= game.x && x <= game.x + game.width && y >= 0 && y <= wide.windowHeight)
        << path << " is off screen";
    const engine::Button* b = engine::buttonAtScreenPoint(world, cursorToGamePixels(x, y, wide, game));
    return b ? b->gameObject().path() : "nothing";
  };
  EXPECT_EQ(clickAtDrawnCentre("Canvas/MainMenu/Start"), "Canvas/MainMenu/Start");
  world.find("Canvas/SettingPannel")->setActive(true);
  EXPECT_EQ(clickAtDrawnCentre("Canvas/SettingPannel/Back"), "Canvas/SettingPannel/Back");
}

}  // namespace
}  // namespace desktop
