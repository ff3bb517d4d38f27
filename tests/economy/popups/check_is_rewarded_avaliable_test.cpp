// The ad-or-coins guard of the rewarded buttons: the rule by coins, prices and video readiness,
// and the guard on the revive panel's watch-ad button, physics step by physics step.
#include "economy/popups/check_is_rewarded_avaliable.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

// The rows fill `in` by position: the income, number and other flags, then coins, income price,
// number price and video readiness. `before` is the button's state going in, which comes back out
// when none of the three flags is set.
struct GuardCase {
  const char* name;
  economy::ButtonGuardInput in;
  bool before, usable;
};

// The rule is tested as a plain function, without a scene. In each row with a flag set, `before`
// is the opposite of `usable`, so handing the old state back would fail. Prices compare strictly:
// 500 coins at a price of 500 are not enough, 501 are.
class ButtonGuardRule : public testing::TestWithParam<GuardCase> {};

TEST_P(ButtonGuardRule, DecidesWhetherTheButtonIsUsable) {
  const GuardCase& c = GetParam();
  EXPECT_EQ(economy::buttonUsable(c.in, c.before), c.usable);
}

// Prices: income 500, starting number 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGuardRule,
    testing::Values(
        GuardCase{"income with coins equal to the price and no video",
                  {true, false, false, 500, 500, 100, false},
                  true,
                  false},
        GuardCase{"income with one coin more", {true, false, false, 501, 500, 100, false}, false, true},
        GuardCase{"income without coins but a video", {true, false, false, 0, 500, 100, true}, false, true},
        GuardCase{"number with coins equal to the price and no video",
                  {false, true, false, 100, 500, 100, false},
                  true,
                  false},
        GuardCase{"number with one coin more", {false, true, false, 101, 500, 100, false}, false, true},
        GuardCase{"other follows the video when ready", {false, false, true, 0, 500, 100, true}, false, true},
        GuardCase{"other follows the video when missing", {false, false, true, 99999, 500, 100, false}, true, false},
        GuardCase{"a later rule overrides the earlier", {true, false, true, 99999, 500, 100, false}, true, false},
        GuardCase{"no rule leaves the button usable", {false, false, false, 0, 500, 100, false}, true, true},
        GuardCase{"no rule leaves the button unusable", {false, false, false, 0, 500, 100, false}, false, false}),
    test::ByName());

constexpr const char* kWatchAd = "Canvas/RevivePannel/WatchAd";

struct GuardInScene : test::GameFixture {
  engine::Button& watchAd() { return *object(kWatchAd).getComponent<engine::Button>(); }
};

// The first check relies on the fixture offering a video by default. Each later change needs its
// two frames, since the guard writes interactable in its own step and not when the choice changes.
TEST_F(GuardInScene, WatchAdFollowsTheVideoEveryPhysicsStep) {
  loadGameplay();
  object("Canvas/RevivePannel").setActive(true);
  frames(2);
  EXPECT_TRUE(watchAd().interactable);
  ads().rewarded = services::RewardedChoice::None;
  frames(2);
  EXPECT_FALSE(watchAd().interactable);
  ads().rewarded = services::RewardedChoice::Watch;
  frames(2);
  EXPECT_TRUE(watchAd().interactable);
}

TEST_F(GuardInScene, WithoutTheAdFacadeTheButtonIsLeftAsItIs) {
  // The controller is cut from the scene data before loading. Both button states are then tried,
  // false while a video is on offer and true while there is none, each the opposite of what the
  // rule would set.
  loadGameplay([](nlohmann::json& doc) { test::removeRootObject(doc, "AdController"); });
  object("Canvas/RevivePannel").setActive(true);
  watchAd().interactable = false;
  frames(3);
  EXPECT_FALSE(watchAd().interactable);
  watchAd().interactable = true;
  ads().rewarded = services::RewardedChoice::None;
  frames(3);
  EXPECT_TRUE(watchAd().interactable);
}

}  // namespace
