/*
 * Drives the needle screen of the level-complete panel, from the sweep that picks a multiplier to
 * the coins paid out. A test loads a level with a number and shows the panel, then lets the
 * animation report zones or sets the multiplier by hand. A grant changes the player's number and
 * value at once, but the stored coins follow about a second later, so time must be stepped before
 * reading them. The angle formula is checked without a scene.
 */
#include "game/manager/game_manager.h"
#include "player/float_text.h"
#include "tests/economy/reward_fixture.h"
#include "tests/support/case_names.h"

namespace {

using economy::CompletePannelReward;
using economy::RewardMultiplier;
using rewardtest::kNeedle;

constexpr int kNeedleLevel = 0;  // the level indices 0, 3, 6, ... show the needle

struct NeedleScreen : rewardtest::RewardWorld {
  CompletePannelReward& panel() { return screen<CompletePannelReward>(kNeedle); }
  RewardMultiplier& needle() { return *object(std::string(kNeedle) + "/Needle").getComponent<RewardMultiplier>(); }
  // The load must come first, because showPanel() reads the loaded level number. Level index 0 is
  // stored as 0 and then as 1 on showing, which is why the event names below end in 1.
  void showWith(int number, int levelNo = kNeedleLevel) {
    load(levelNo, number);
    showPanel();
  }
};

TEST_F(NeedleScreen, IsTheFirstLevelsScreenAndTheGameManagerNamesIt) {
  showWith(9);
  EXPECT_TRUE(object(kNeedle).activeInHierarchy());
  ASSERT_TRUE(gm().completePannelReward);
  EXPECT_EQ(gm().completePannelReward->name, "NeedleReward");
  EXPECT_FALSE(gm().horizontalSpiner);
  EXPECT_EQ(text(std::string(kNeedle) + "/CoinBadge/Amount"), "9");
}

TEST_F(NeedleScreen, TheNeedlesAnimationReportsTheZonesItEnters) {
  showWith(10);
  std::set<int> seen;
  // The frames must cover a whole sweep of 2.8 s; at sixty a second, 170 last 2.83 s. The text is
  // compared in each frame, so it may not lag behind the multiplier: zone 3 must read 30.
  for (int i = 0; i < 170; ++i) {
    frames(1);
    seen.insert(panel().MultiplyValue);
    EXPECT_EQ(text(std::string(kNeedle).append("/Pays")), std::to_string(panel().MultiplyValue * 10));
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5})) << "one sweep there and back in 2.8 s";
}

TEST_F(NeedleScreen, AReportShowsTheMultiplierAndWhatItPays) {
  showWith(37);
  // No frame runs between this report and the checks, so the animation cannot replace the 4. The
  // payout is 37 * 4 = 148.
  needle().UpdateMultiplyValue(4);
  EXPECT_EQ(panel().MultiplyValue, 4);
  EXPECT_EQ(text(std::string(kNeedle) + "/Hub/Value"), "4");
  EXPECT_EQ(text(std::string(kNeedle) + "/Pays"), "148");
}

// The first argument counts clip lengths, so 1.25 lands where 0.25 does; the second is the angle
// at either end.
TEST(NeedleAngle, SweepsFromTheLeftEndToTheRightAndBack) {
  EXPECT_FLOAT_EQ(economy::needleAngle(0.f, 70), -70);
  EXPECT_FLOAT_EQ(economy::needleAngle(0.25f, 70), 0);
  EXPECT_FLOAT_EQ(economy::needleAngle(0.5f, 70), 70);
  EXPECT_FLOAT_EQ(economy::needleAngle(1.25f, 70), 0) << "the clip loops";
}

TEST_F(NeedleScreen, TheRewardMultipliesBothValuesByTheMultiplierUnderTheNeedle) {
  showWith(120);
  // Set by hand with no frame in between, so the sweep cannot change it before the grant: 120 * 3
  // = 360.
  panel().MultiplyValue = 3;
  panel().EarnReward();
  EXPECT_EQ(number(), 360);
  EXPECT_EQ(value(), 360);
  EXPECT_FALSE(active("Canvas/CompletePannel"));
  EXPECT_TRUE(logged("RewardPlay"));
  seconds(1.1);
  EXPECT_EQ(store->getInt("TotalCash"), 360);
}

TEST_F(NeedleScreen, AClaimedVideoWatchedToTheEndIsGrantedThroughTheDispatch) {
  showWith(10);
  panel().StopToGiveReward();
  const int multiplier = panel().MultiplyValue;  // the dispatch comes after the request returns
  frames(1);
  EXPECT_EQ(number(), 10 * multiplier);
  EXPECT_FALSE(game::GameManager::session(*world).CompleteReward);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"CompleteLeve_RewardedAd1", "CompleteLeve_RewardedAd_Close1"}));
}

struct NoThanksCase {
  int currentLevel;
  bool interstitial;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; otherwise failures print the raw bytes.
void PrintTo(const NoThanksCase& c, std::ostream* os) { *os << "CurrentLevel " << c.currentLevel; }

class NeedleNoThanks : public NeedleScreen, public testing::WithParamInterface<NoThanksCase> {};

TEST_P(NeedleNoThanks, AsksForAnInterstitialOnEvenLevelsOnly) {
  showWith(8, 3);
  // Must follow showWith(), which stores the level itself. The scene stays the same in both cases
  // and just the parity differs.
  store->setInt("CurrentLevel", GetParam().currentLevel);
  panel().OnClickNoThanks();
  EXPECT_EQ(object(std::string(kNeedle) + "/NoThanks").getComponent<engine::Animator>()->currentState(),
            "Click_Nothanks");
  seconds(0.45);
  EXPECT_TRUE(active("Canvas/CompletePannel")) << "the panel closes half a second after the tap";
  seconds(0.1);
  EXPECT_FALSE(active("Canvas/CompletePannel"));
  EXPECT_EQ(adKinds("ShowAd"),
            GetParam().interstitial ? std::vector<std::string>{"INTERSTITIAL"} : std::vector<std::string>{});
  EXPECT_EQ(logged("AddShowHere"), GetParam().interstitial);
  // Brings the time since the tap to 1.6 s, past the half second for closing and the second for
  // the payout.
  seconds(1.05);
  EXPECT_EQ(store->getInt("TotalCash"), 8);
}

INSTANTIATE_TEST_SUITE_P(Levels, NeedleNoThanks, testing::Values(NoThanksCase{4, true}, NoThanksCase{5, false}),
                         [](const testing::TestParamInfo<NoThanksCase>& i) {
                           return "CurrentLevel" + std::to_string(i.param.currentLevel);
                         });

struct IncomeCase {
  float income;
  const char* shown;
};
void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.income; }

class PayoutIncome : public NeedleScreen, public testing::WithParamInterface<IncomeCase> {};

TEST_P(PayoutIncome, ShowsTheIncomeBesideThePayout) {
  showWith(10);
  // Stored before StartAnim(), which builds the text from it. A whole 2 is shown without decimals,
  // unlike 1.0.
  store->setFloat("CurrentIncome", GetParam().income);
  panel().StartAnim();
  EXPECT_TRUE(active("Canvas/MultiplierText"));
  EXPECT_EQ(text("Canvas/MultiplierText"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Incomes, PayoutIncome,
                         testing::Values(IncomeCase{1.f, "x1.0"}, IncomeCase{1.5f, "x1.5"}, IncomeCase{2.f, "x2"}),
                         [](const testing::TestParamInfo<IncomeCase>& i) { return test::caseName(i.param.shown); });

TEST_F(NeedleScreen, AShowingSlowedDownComesBackToNormalSpeed) {
  load(kNeedleLevel, 5);
  // Set between loading and showing, which is why showWith() is not used: the return to 1 must
  // come from the showing.
  world->setTimeScale(3);
  showPanel();
  EXPECT_EQ(world->time().timeScale, 1);
}

}  // namespace
