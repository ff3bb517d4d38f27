// The window's keys on the shipped gameplay scene: Escape opens the settings panel and closes it
// again, however it was opened; the arrow keys and A/D steer the runner as a sideways drag does,
// and a held key never presses a button.
#include <gtest/gtest.h>

#include "app/desktop/escape_key.h"
#include "app/desktop/steering_keys.h"
#include "engine/input/input.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace desktop {
namespace {

constexpr const char* kSettings = "Canvas/SettingPannel";

struct WindowKeys : test::GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    loadGameplay();
    seconds(5.5);  // the loading cover has gone
  }
  // Holds the keys for `held` seconds of frames, then lets go for a few frames.
  void hold(bool left, bool right, double held) {
    if (left) keys.press(SteeringKeys::Side::Left);
    if (right) keys.press(SteeringKeys::Side::Right);
    for (int i = 0; i < static_cast<int>(held * 60); ++i) frame();
    keys.release(SteeringKeys::Side::Left);
    keys.release(SteeringKeys::Side::Right);
    for (int i = 0; i < 3; ++i) frame();
  }
  void frame() {
    keys.beforeFrame(*world, 1.0 / 60.0);
    world->runFrame(1.0 / 60.0);
  }
  float runnerX() { return object("Player").transform().position().x; }
  SteeringKeys keys;
};

TEST_F(WindowKeys, EscapeOpensTheSettingsPanelAndASecondEscapeClosesIt) {
  ASSERT_EQ(pressEscape(*world), "");
  frames(1);
  EXPECT_TRUE(active(kSettings));
  EXPECT_EQ(world->time().timeScale, 0) << "the game pauses under the panel";
  ASSERT_EQ(pressEscape(*world), "");
  frames(1);
  EXPECT_FALSE(active(kSettings));
  EXPECT_EQ(world->time().timeScale, 1);

  // Opened by the menu's button, Escape closes it the same way.
  gm().OnClickSetting();
  ASSERT_EQ(pressEscape(*world), "");
  EXPECT_FALSE(active(kSettings));
  EXPECT_EQ(world->time().timeScale, 1);
}

TEST_F(WindowKeys, EscapeWithoutASettingsPanelSaysSo) {
  loadScene("Splash");
  EXPECT_EQ(pressEscape(*world), "no settings panel in this scene");
}

TEST_F(WindowKeys, AHeldKeyOnTheMenuPressesNoButton) {
  hold(false, true, 0.5);
  EXPECT_FALSE(gm().IsPlayerRun) << "the held key started the run";
  EXPECT_FALSE(active(kSettings));
}

struct SteeringCase {
  const char* name;
  bool left, right;  // the keys held
  int direction;     // of the runner's sideways move: 1 right, -1 left, 0 none
};

const SteeringCase kSteering[] = {
    {"right", false, true, 1},
    {"left", true, false, -1},
    {"both at once", true, true, 0},
};

struct SteeringKeysOnARun : WindowKeys, testing::WithParamInterface<SteeringCase> {};

TEST_P(SteeringKeysOnARun, TheRunnerMovesTheKeysWay) {
  gm().OnClickMenuBtn();
  frames(2);
  const float before = runnerX();
  hold(GetParam().left, GetParam().right, 0.5);
  const float moved = runnerX() - before;
  if (GetParam().direction == 0)
    EXPECT_NEAR(moved, 0, 1e-4);
  else
    EXPECT_GT(moved * static_cast<float>(GetParam().direction), 1) << "moved " << moved;
  EXPECT_FALSE(keys.fingerDown()) << "letting go lifts the finger";
  EXPECT_EQ(world->input().touchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SteeringKeysOnARun, testing::ValuesIn(kSteering), test::ByName());

}  // namespace
}  // namespace desktop
