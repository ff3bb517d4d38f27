/*
 * Drives the game manager's completion step directly and checks which panels, ads, attribution
 * events and review requests follow. Each test loads the scene first, then overwrites LevelNo and
 * the stored CurrentLevel, because the load itself sets LevelNo from the store. The parameterised
 * cases cover the two routes to the complete panel, straight there or through the skin panel. The
 * remaining tests call the step repeatedly to check what must happen once or at intervals.
 */
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

namespace paths = flowtest::paths;

// LevelNo and CurrentLevel are separate inputs because they decide different things. With LevelNo
// 4, a CurrentLevel of 5 gives the skin panel while 6 gives the complete panel and an
// interstitial, so the stored counter picks the branch. LevelNo picks the attribution event, named
// one higher: index 5 sends "level_6_completed".
struct CompletionCase {
  int levelNo;
  int currentLevel;  // already increased by the finish
  bool skinPanel;
  bool interstitial;
  const char* attribution;  // complete-panel path; "" for none
};
void PrintTo(const CompletionCase& c, std::ostream* os) {
  *os << "LevelNo " << c.levelNo << ", CurrentLevel " << c.currentLevel;
}

// The skin panel takes odd completions from the third level on; interstitials follow even ones;
// the complete-panel path sends attribution events at level indices 5 and 10.
const CompletionCase kCases[] = {
    {0, 1, false, false, ""}, {1, 2, false, true, ""},   {2, 3, true, false, ""},
    {3, 4, false, true, ""},  {4, 5, true, false, ""},   {5, 6, false, true, "level_6_completed"},
    {9, 10, false, true, ""}, {10, 11, true, false, ""}, {10, 12, false, true, "level_11_completed"},
    {4, 6, false, true, ""},
};

class CompletionFlow : public flowtest::FlowWorld, public testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionFlow, BranchesByLevelNumber) {
  const auto& c = GetParam();
  // Offline, the {1, 2} row cannot raise a review request, which
  // ReviewIsAskedOnlyWithInternetAndOnlyOnce covers.
  net->reachable = false;
  load();
  gm().LevelNo = c.levelNo;
  store->setInt("CurrentLevel", c.currentLevel);
  gm().ShowCompletePannel();
  seconds(0.2);
  EXPECT_EQ(active(paths::kSkinFill), c.skinPanel);
  EXPECT_EQ(active(paths::kComplete), !c.skinPanel);
  EXPECT_EQ(adKinds("ShowAd"), c.interstitial ? std::vector<std::string>{"INTERSTITIAL"} : std::vector<std::string>{});
  EXPECT_EQ(world->log().contains("AddShowHere"), c.interstitial);
  std::vector<std::string> expected;
  if (*c.attribution) expected.push_back(c.attribution);
  EXPECT_EQ(attribution(), expected);
  if (*c.attribution) {
    // The log line joins the two parts without a space, as in "LevelStringlevel_6_completed".
    EXPECT_TRUE(world->log().contains(std::string("LevelString") + c.attribution));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionFlow, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CompletionCase>& i) {
                           // Both numbers go into the name because LevelNo 4 and 10 each occur in
                           // two rows, and test names must be unique within a suite.
                           return "LevelNo" + std::to_string(i.param.levelNo) + "CurrentLevel" +
                                  std::to_string(i.param.currentLevel);
                         });

struct AfterSkinCase {
  int levelNo;
  const char* attribution;
};
void PrintTo(const AfterSkinCase& c, std::ostream* os) { *os << "LevelNo " << c.levelNo; }

// After the skin panel the attribution events move one level down: indices 4 and 9.
const AfterSkinCase kAfterSkin[] = {{2, ""}, {4, "level_5_completed"}, {5, ""}, {9, "level_10_completed"}, {10, ""}};

class AfterSkinPanel : public flowtest::FlowWorld, public testing::WithParamInterface<AfterSkinCase> {};

TEST_P(AfterSkinPanel, ClosesThePanelAndFinishesTheFlow) {
  load();
  gm().LevelNo = GetParam().levelNo;
  store->setInt("CurrentLevel", GetParam().levelNo + 1);
  world->find(paths::kSkinFill)->setActive(true);
  gm().OnCompleteSkinFiller(0.5f);
  // The two waits bracket the 0.5 s passed in: the panel is still up at 0.4 s and gone by 0.7 s.
  seconds(0.4);
  EXPECT_TRUE(active(paths::kSkinFill));
  seconds(0.3);
  EXPECT_FALSE(active(paths::kSkinFill));
  EXPECT_TRUE(active(paths::kComplete));
  std::vector<std::string> expected;
  if (*GetParam().attribution) expected.push_back(GetParam().attribution);
  EXPECT_EQ(attribution(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterSkinPanel, testing::ValuesIn(kAfterSkin),
                         [](const testing::TestParamInfo<AfterSkinCase>& i) {
                           return "LevelNo" + std::to_string(i.param.levelNo);
                         });

using CompletionOnce = flowtest::FlowWorld;

TEST_F(CompletionOnce, ReviewIsAskedOnlyWithInternetAndOnlyOnce) {
  load();
  gm().LevelNo = 1;
  store->setInt("CurrentLevel", 2);
  net->reachable = false;
  gm().ShowCompletePannel();
  seconds(0.3);
  EXPECT_TRUE(world->log().contains("Internet is not available."));
  EXPECT_EQ(store->getInt("RatingReview"), 0);
  EXPECT_TRUE(services::serviceOf<services::ReviewPlatform>(*world).requests.empty());

  net->reachable = true;
  gm().ShowCompletePannel();
  // No frame runs between the two online calls, so the second must already be held back; the
  // counts below would otherwise be 2.
  gm().ShowCompletePannel();
  seconds(0.3);
  EXPECT_EQ(world->log().count("Internet is available."), 1u);
  EXPECT_EQ(store->getInt("RatingReview"), 1);
  EXPECT_EQ(services::serviceOf<services::ReviewPlatform>(*world).requests.size(), 1u);
}

TEST_F(CompletionOnce, NoReviewAwayFromTheSecondLevel) {
  load();
  gm().LevelNo = 3;
  store->setInt("CurrentLevel", 4);
  gm().ShowCompletePannel();
  seconds(0.3);
  EXPECT_EQ(store->getInt("RatingReview"), 0);
  // A stored 0 would satisfy the getInt check too, so this one shows that the key was never
  // written.
  EXPECT_FALSE(store->hasKey("RatingReview"));
}

TEST_F(CompletionOnce, UpgradePopUpComesEveryPannelCounterCompletions) {
  load();
  // This pair takes the plain route of the {0, 1} row above: no skin panel and no interstitial.
  gm().LevelNo = 0;
  store->setInt("CurrentLevel", 1);
  std::vector<int> shownAt;
  // With an interval of 2 the pop-up shows at 2, 4 and 6. The test then raises the counter to 3
  // once, before completion 7, which gives 9 and 12.
  for (int completion = 1; completion <= 12; ++completion) {
    // A full rotation of the three pop-ups lengthens the interval by one.
    if (shownAt.size() == 3 && game::GameManager::session(*world).PannelCounter == 2)
      game::GameManager::session(*world).PannelCounter = 3;
    gm().ShowCompletePannel();
    if (active(paths::kPopUp)) {
      shownAt.push_back(completion);
      // Hidden again by hand, or it would stay active and be counted at each later completion.
      world->find(paths::kPopUp)->setActive(false);
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{2, 4, 6, 9, 12}));
}

}  // namespace
