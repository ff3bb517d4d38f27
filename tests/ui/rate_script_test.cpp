// The rate dialog on its own: the star sweep, a tap's filled stars and follow-up button, a tap
// during the sweep, and the no-thanks control that only the first showing in a scene brings.
#include "ui/rate_script.h"

#include "engine/anim/animator.h"
#include "engine/store/settings_store.h"
#include "engine/ui/image.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_world.h"

namespace ui_motion_test {
namespace {

struct RateDialog : UiWorld {
  engine::GameObject* panel = nullptr;
  ui::RateScript* rate = nullptr;
  std::vector<engine::GameObject*> stars;
  engine::GameObject *noThanks = nullptr, *thanks = nullptr, *store = nullptr;

  void SetUp() override {
    panel = &object("RateUsPannel");
    panel->setActive(false);
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& star = object("Filled" + std::to_string(i), panel);
      star.addComponent<engine::Image>();
      star.addComponent<engine::Animator>();
      stars.push_back(&star);
    }
    noThanks = &object("NoThanks", panel);
    thanks = &object("Thanks", panel);
    store = &object("Rate", panel);
    rate = panel->addComponent<ui::RateScript>();
    for (auto* s : stars) rate->allStars.emplace_back(s);
    rate->NothanksBtn = noThanks;
    rate->ThanksBtn = thanks;
    rate->RateBtn = store;
  }
  int filled() const {
    int n = 0;
    for (auto* s : stars) n += s->activeSelf();
    return n;
  }
  int shownImages() const {
    int n = 0;
    for (auto* s : stars) n += s->activeSelf() && s->getComponent<engine::Image>()->enabled();
    return n;
  }
};

TEST_F(RateDialog, TheStarsSweepInOneAfterAnotherAndClearHalfASecondAfterTheLast) {
  panel->setActive(true);
  EXPECT_EQ(filled(), 0);
  EXPECT_FALSE(noThanks->activeSelf());
  seconds(0.2);
  EXPECT_EQ(filled(), 1);
  EXPECT_TRUE(stars[0]->getComponent<engine::Animator>()->enabled());
  // One star every 0.1667 s (each wait starts on the frame the last one ended): all five
  // after about 0.83 s, cleared half a second after the last.
  double allFive = -1, cleared = -1;
  while (world->time().time < 2 && cleared < 0) {
    frames(1);
    if (allFive < 0 && filled() == 5) allFive = world->time().time;
    if (allFive >= 0 && filled() == 0) cleared = world->time().time;
  }
  EXPECT_NEAR(allFive, 0.83, 0.1);
  EXPECT_NEAR(cleared - allFive, 0.5, 2.0 / 60);
  EXPECT_FALSE(stars[4]->getComponent<engine::Animator>()->enabled());
  seconds(1.55 - world->time().time);
  EXPECT_TRUE(noThanks->activeSelf()) << "1.5 s after the dialog first ran";
}

struct TapCase {
  const char* name;
  int star;
  bool yellow;  // tapped on a filled star
  int filled;
  bool thanks, store, noThanks;
};

struct Taps : RateDialog, testing::WithParamInterface<TapCase> {};

TEST_P(Taps, ATapFillsUpToTheStarAndOffersTheFollowUpForItsRating) {
  const TapCase& c = GetParam();
  panel->setActive(true);
  seconds(2);
  ASSERT_TRUE(noThanks->activeSelf());
  if (c.yellow)
    rate->OnClickYellowStar(c.star);
  else
    rate->OnclickStar(c.star);
  EXPECT_EQ(filled(), c.filled);
  EXPECT_EQ(shownImages(), c.filled);
  EXPECT_FALSE(thanks->activeSelf() || store->activeSelf()) << "the follow-up waits for the next frame";
  // A call made between frames belongs to the last one, so its next frame is the second from now.
  frames(2);
  EXPECT_EQ(rate->lastRate, c.star);
  EXPECT_EQ(thanks->activeSelf(), c.thanks);
  EXPECT_EQ(store->activeSelf(), c.store);
  EXPECT_EQ(noThanks->activeSelf(), c.noThanks);
  EXPECT_EQ(world->store().getInt("RateDone"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stars, Taps,
                         testing::Values(TapCase{"ThirdStarThanks", 2, false, 3, true, false, false},
                                         TapCase{"FourthStarGoesToTheStore", 3, false, 4, false, true, true},
                                         TapCase{"FilledFirstStar", 0, true, 1, true, false, false},
                                         TapCase{"FilledFifthStar", 4, true, 5, false, true, true}),
                         test::ByName());

TEST_F(RateDialog, ATapDuringTheSweepIsClearedByTheSweepsLastStep) {
  panel->setActive(true);
  seconds(0.4);
  rate->OnclickStar(4);
  EXPECT_EQ(filled(), 5);
  frames(2);
  EXPECT_TRUE(store->activeSelf());
  seconds(1.1);  // the last star came at about 0.9 s; the sweep clears 0.5 s after it
  EXPECT_EQ(filled(), 0);
  EXPECT_TRUE(store->activeSelf()) << "the follow-up button stays";
}

TEST_F(RateDialog, ASecondShowingInTheSameSceneNeverBringsTheNoThanksControl) {
  panel->setActive(true);
  seconds(2);
  ASSERT_TRUE(noThanks->activeSelf());
  rate->OnClickNoThanks();
  EXPECT_FALSE(panel->activeSelf());
  panel->setActive(true);
  EXPECT_FALSE(noThanks->activeSelf());
  seconds(3);
  EXPECT_FALSE(noThanks->activeSelf());
  EXPECT_EQ(filled(), 0) << "the stars swept again";
}

}  // namespace
}  // namespace ui_motion_test
