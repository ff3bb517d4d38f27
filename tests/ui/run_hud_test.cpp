// The strip along the top while a run lasts, on the shipped gameplay scene: when it shows, the
// level it names, and the bar that fills toward the finish.
#include "ui/run_hud.h"

#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/trigger_controller.h"
#include "tests/support/game_fixture.h"

namespace {

// Tests the progress bar at two levels: the plain function that turns positions into a fraction,
// and the strip in the real scene that displays it. The scene tests start a run from the menu,
// then watch the strip's visibility and fill until the run fails or completes.
struct ProgressCase {
  float start, finish, z, expected;
};

TEST(RunProgress, RunsFromStartToFinishAndStaysWithin) {
  const float inf = std::numeric_limits<float>::infinity();
  // The third case works out as (60 - 10) / (110 - 10) = 0.5. Positions outside the track are held
  // to 0 and 1, and a finish that is infinite, equal to the start or behind it gives 0.
  for (ProgressCase c : {ProgressCase{0, 100, 0, 0}, ProgressCase{0, 100, 25, 0.25f}, ProgressCase{10, 110, 60, 0.5f},
                         ProgressCase{0, 100, -5, 0}, ProgressCase{0, 100, 150, 1}, ProgressCase{0, inf, 50, 0},
                         ProgressCase{50, 50, 50, 0}, ProgressCase{50, 10, 30, 0}})
    EXPECT_FLOAT_EQ(ui::runProgress(c.start, c.finish, c.z), c.expected)
        << "start " << c.start << " finish " << c.finish << " at " << c.z;
}

constexpr const char* kStrip = "Canvas/RunHud/Strip";

struct RunHudTest : test::GameFixture {
  ui::RunHud& hud() { return *object("Canvas/RunHud").getComponent<ui::RunHud>(); }
  float fill() { return hud().ProgressFill->fillAmount; }
  // The level is stored before the scene loads so that the scene starts with it. A failed ASSERT
  // in here leaves only this helper, and the calling test carries on.
  void startRun(int currentLevel) {
    store->setInt("CurrentLevel", currentLevel);
    loadGameplay();
    seconds(1);
    ASSERT_FALSE(active(kStrip)) << "the menu shows its own level label";
    gm().OnClickMenuBtn();
    seconds(1);
  }
};

TEST_F(RunHudTest, ShowsTheLevelAndFillsTowardTheFinishWhileTheRunLasts) {
  startRun(9);
  ASSERT_TRUE(active(kStrip));
  // The stored level counts from 0 and the label from 1, so 9 reads as 10. The other test shows 0
  // padded to 01.
  EXPECT_EQ(hud().LevelText->text, "LEVEL 10");
  const float early = fill();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 0.5f);
  seconds(2);
  EXPECT_GT(fill(), early) << "the bar follows the number down the track";
  track::TriggerController::Instance(*world)->IsFail = true;
  frames(1);
  EXPECT_FALSE(active(kStrip)) << "a failed run hides the strip";
}

TEST_F(RunHudTest, IsFullAndGoneOnceTheLevelCompletes) {
  startRun(0);
  EXPECT_EQ(hud().LevelText->text, "LEVEL 01");
  auto& rules = *track::TriggerController::Instance(*world);
  float last = 0;
  // The limit of 2400 frames keeps a run that never finishes from hanging the test.
  for (int i = 0; i < 60 * 40 && !rules.Iscomplete; ++i) {
    frames(1);
    // The fill is sampled only while the strip shows, so what remains is the last value a player
    // could see.
    if (active(kStrip)) last = fill();
  }
  ASSERT_TRUE(rules.Iscomplete) << "the first level's default play reaches the finish";
  EXPECT_GT(last, 0.9f) << "full as the finish is reached";
  frames(1);
  EXPECT_FALSE(active(kStrip));
}

}  // namespace
