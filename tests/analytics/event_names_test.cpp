// Game event names carry the one-based level number; the pop-up's click event follows its own
// event in the same frame, before the video is asked for, whether or not a video is there.
#include <gtest/gtest.h>

#include "economy/popups/pop_up_pannels.h"
#include "services/analytics_platform.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

// levelNo is the zero-based index, and the three expected names hold that index plus one: 4 goes
// with Start_level_5.
struct LevelCase {
  const char* name;
  int levelNo;
  const char* start;
  const char* freeCash;
  const char* popUp;
};

// FlowWorld supplies the fixture, so the parameter comes through WithParamInterface; TestWithParam
// would bring in a test base class of its own.
class LevelNumberInNames : public flowtest::FlowWorld, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelNumberInNames, IsTheLevelIndexPlusOneWithoutSeparator) {
  const LevelCase& c = GetParam();
  load();
  frames(3);
  // Set directly once the scene has run, so the names for a high level can be checked without
  // playing up to it.
  gm().LevelNo = c.levelNo;
  // Loading may already have sent events. Their count is taken here so that they can be cut off
  // the front before the comparison.
  const size_t before = eventNames().size();
  gm().FireBaseStartEvent();
  gm().AdCash();
  auto* popUp = world->findObjectOfType<economy::PopUpPannels>(true);
  ASSERT_NE(popUp, nullptr);
  // This flag picks the UpgradeBaseNumber ending; the other test sets IsUpgradeIncome and gets the
  // UpgradeIncome ending.
  popUp->isUpgradeNum = true;
  popUp->OnClickUpgrade();
  auto names = eventNames();
  // Leaves just what the three calls sent. The comparison is exact, so OnClickUpgrade has to add
  // two events, its own and then the click.
  names.erase(names.begin(), names.begin() + static_cast<long>(before));
  EXPECT_EQ(names, (std::vector<std::string>{c.start, c.freeCash, c.popUp, "PopUpPannel_Rewarded_Click"}));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNumberInNames,
                         testing::Values(LevelCase{"first", 0, "Start_level_1", "OnClickFreeCashRewardAd_Close1",
                                                   "Rewarded_1PopUpPannel_UpgradeBaseNumber"},
                                         LevelCase{"second", 1, "Start_level_2", "OnClickFreeCashRewardAd_Close2",
                                                   "Rewarded_2PopUpPannel_UpgradeBaseNumber"},
                                         LevelCase{"fifth", 4, "Start_level_5", "OnClickFreeCashRewardAd_Close5",
                                                   "Rewarded_5PopUpPannel_UpgradeBaseNumber"},
                                         LevelCase{"eleventh", 10, "Start_level_11", "OnClickFreeCashRewardAd_Close11",
                                                   "Rewarded_11PopUpPannel_UpgradeBaseNumber"}),
                         test::ByName());

struct VideoCase {
  const char* name;
  const char* rewarded;  // the stand-in's answer
};

class PopUpClick : public flowtest::FlowWorld, public testing::WithParamInterface<VideoCase> {};

TEST_P(PopUpClick, FollowsItsPopUpEventInTheSameFrameBeforeTheVideo) {
  // Set before the scene loads. An empty result means the option was accepted, and a refused one
  // stops the test here.
  ASSERT_TRUE(ads().setOption("rewarded", GetParam().rewarded).empty());
  load();
  frames(3);
  auto* popUp = world->findObjectOfType<economy::PopUpPannels>(true);
  ASSERT_NE(popUp, nullptr);
  popUp->IsUpgradeIncome = true;
  // A reference, so entries added by the click show up in it, and "before" is then the index of
  // the first new one.
  const auto& journal = services::serviceOf<services::AnalyticsJournal>(*world).entries;
  const size_t before = journal.size();
  const double now = world->time().time;
  popUp->OnClickUpgrade();
  // Guards the two indexed reads below. It asks for at least two new entries, so later ones are
  // allowed.
  ASSERT_GE(journal.size(), before + 2);
  EXPECT_EQ(journal[before].name, "Rewarded_1PopUpPannel_UpgradeIncome");
  EXPECT_EQ(journal[before + 1].name, "PopUpPannel_Rewarded_Click");
  // No frame runs between taking the time and the click, so equal times mean the event was sent
  // inside the call and not put off to a later frame.
  EXPECT_EQ(journal[before + 1].time, now);
  EXPECT_EQ(adKinds("ShowAd"), std::vector<std::string>{"REWARDED"}) << "the video is asked for after both";
}

INSTANTIATE_TEST_SUITE_P(Videos, PopUpClick,
                         testing::Values(VideoCase{"with a video", "watch"}, VideoCase{"without a video", "none"}),
                         test::ByName());

}  // namespace
