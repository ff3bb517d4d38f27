/*
 * Drives the slider screen of the level-complete panel, where a value sweeping between 0 and 1
 * selects one of seven zones and its multiplier. Most tests show the panel, call NoThanks() and
 * place the value by hand with changeVALUE(), then check the texts or grant the reward. Claims go
 * through a rewarded video whose result arrives some frames later, and coins are stored about a
 * second after the grant. The screen also shares the world's value tweens, which showing it
 * pauses.
 */
#include "engine/tween/tween_manager.h"
#include "game/manager/game_manager.h"
#include "tests/economy/reward_fixture.h"

namespace {

using economy::horizontalSpiner;
using rewardtest::kSlider;

constexpr int kSliderLevel = 1;  // the level indices 1, 4, 7, ... show the slider

struct SliderScreen : rewardtest::RewardWorld {
  horizontalSpiner& spiner() { return screen<horizontalSpiner>(kSlider); }
  void showWith(int number) {
    load(kSliderLevel, number);
    showPanel();
  }
  std::string label(int zone) { return std::string(kSlider) + "/Zone" + std::to_string(zone) + "/Label"; }
};

TEST_F(SliderScreen, IsTheLevelsScreenAndTheGameManagerNamesIt) {
  load(kSliderLevel, 10);
  EXPECT_TRUE(active(kSlider));
  EXPECT_FALSE(active(rewardtest::kNeedle));
  EXPECT_FALSE(active(rewardtest::kWheel));
  ASSERT_TRUE(gm().horizontalSpiner);
  EXPECT_EQ(gm().horizontalSpiner->name, "SliderReward");
  EXPECT_FALSE(gm().completePannelReward) << "a claimed video must not go to the needle screen";
}

TEST_F(SliderScreen, ShowsWhatTheZoneUnderTheSliderPaysInBothTexts) {
  showWith(37);
  // NoThanks() leaves the panel open and pays no coins, so a value can be placed by hand after it.
  // Declining the reward is the separate OnClickNoThanks().
  spiner().NoThanks();
  spiner().changeVALUE(0.5f);  // zone 3: x5
  EXPECT_EQ(text(std::string(kSlider) + "/Pays"), "185");
  // 0.4 * 7 = 2.8 falls in zone 2, so 37 * 4 = 148 must appear in both texts, while the badge
  // keeps the plain number.
  spiner().changeVALUE(0.4f);  // zone 2: x4
  EXPECT_EQ(text(std::string(kSlider) + "/Pays"), "148");
  EXPECT_EQ(text(std::string(kSlider) + "/Claim/Pays"), "148");
  EXPECT_EQ(text(std::string(kSlider) + "/CoinBadge/Amount"), "37");
}

TEST_F(SliderScreen, EnlargesOnlyTheLabelOfTheZoneUnderIt) {
  showWith(10);
  spiner().NoThanks();
  // Zone 2 is entered first so that leaving it has a label to shrink again. The last step, 0.52 *
  // 7 = 3.64, stays in zone 3 and must not shrink its label.
  spiner().changeVALUE(0.35f);  // zone 2
  spiner().changeVALUE(0.5f);   // zone 3
  EXPECT_EQ(fontSize(label(2)), horizontalSpiner::kLabelSize);
  EXPECT_EQ(fontSize(label(3)), horizontalSpiner::kChosenLabelSize);
  spiner().changeVALUE(0.52f);  // still zone 3
  EXPECT_EQ(fontSize(label(3)), horizontalSpiner::kChosenLabelSize);
  EXPECT_EQ(spiner().lastIndex, 3);
}

TEST_F(SliderScreen, SweepsToAnEndAndBack) {
  showWith(10);
  // Each extreme starts at the opposite end, so the checks pass only if the sweep really reaches
  // both.
  float low = 1, high = 0;
  for (int i = 0; i < 200; ++i) {
    frames(1);
    low = std::min(low, spiner().stopAt);
    high = std::max(high, spiner().stopAt);
  }
  EXPECT_LT(low, 0.05f);
  EXPECT_GT(high, 0.95f) << "a sweep takes moveSpeed seconds from one end to the other";
}

TEST_F(SliderScreen, ShowingPausesOtherValueTweensButTheCompletePanelCallDoesNot) {
  load(kSliderLevel, 10);
  float other = 0;
  // Started before the panel shows, so it is already running when the screen is enabled. At five
  // seconds it outlasts the frames stepped here, so it cannot stop by finishing.
  world->tweens().value<float>(0.f, 1.f, 5.f, [&other](float v) { other = v; });
  frames(2);
  showPanel();
  const float paused = other;
  frames(10);
  EXPECT_EQ(other, paused) << "enabling the screen pauses running value tweens";

  world->tweens().playValueTweens();
  spiner().NoThanks();
  // Called directly, without enabling the screen again. The other tween must keep moving, and the
  // new sweep must continue from 0.5 rather than jump to an end.
  spiner().OnEnablecompletePannel();
  EXPECT_EQ(spiner().id, 2) << "a new sweep";
  frames(10);
  EXPECT_GT(other, paused);
  EXPECT_NE(spiner().stopAt, 0.5f) << "swept on from the middle";
  EXPECT_NEAR(spiner().stopAt, 0.5f, 0.25f);
}

TEST_F(SliderScreen, RewardTwiceInOneShowingGrantsOnce) {
  showWith(20);
  spiner().NoThanks();
  spiner().changeVALUE(0.5f);  // x5
  spiner().Reward();
  // Without the once-per-showing guard this would multiply again, turning 100 into 500.
  spiner().Reward();
  EXPECT_EQ(number(), 100);
  EXPECT_EQ(value(), 100);
  EXPECT_FALSE(active("Canvas/CompletePannel"));
}

TEST_F(SliderScreen, ClaimAsksForOneVideoInTheLevelAndItsRewardIsTheStoppedZone) {
  showWith(20);
  // Chosen before the claim, as the request uses it. The second claim must add neither an ad
  // request nor an event, and CompleteReward stays set until the result is handled.
  ads().rewarded = services::RewardedChoice::Close;
  spiner().StoptoGiveReward();
  spiner().StoptoGiveReward();
  EXPECT_EQ(adKinds("ShowAd"), std::vector<std::string>{"REWARDED"});
  EXPECT_TRUE(game::GameManager::session(*world).CompleteReward);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"CompleteLeve_RewardedAd2"}));
  frames(3);
  EXPECT_EQ(number(), 20) << "a video closed early grants nothing";
  EXPECT_TRUE(active("Canvas/CompletePannel"));
}

TEST_F(SliderScreen, AWatchedVideoGrantsTheZoneWhereTheSliderStopped) {
  showWith(20);
  spiner().NoThanks();
  // 0.45 * 7 = 3.15 is zone 3, so the grant is 20 * 5 = 100.
  spiner().changeVALUE(0.45f);  // zone 3: x5
  spiner().StoptoGiveReward();
  frames(3);
  EXPECT_EQ(number(), 100);
  EXPECT_FALSE(active("Canvas/CompletePannel"));
  seconds(1.1);
  EXPECT_EQ(store->getInt("TotalCash"), 100) << "income 1 pays the multiplied number";
}

TEST_F(SliderScreen, ZeroOnTheSliderIsOutOfRangeForTheGrantAndPaysTheFirstZone) {
  showWith(20);
  spiner().NoThanks();
  // Zero reads as zone -1, which is raised to 0 after the log line, so the first multiplier
  // applies: 20 * 2 = 40.
  spiner().changeVALUE(0.f);
  spiner().Reward();
  EXPECT_TRUE(logged("IndexOutOfRange0"));
  EXPECT_EQ(number(), 40);
}

TEST_F(SliderScreen, NoThanksAsksForAnInterstitialOnEveryLevel) {
  for (int level : {1, 4}) {
    // A fresh boot for each pass, so ad requests and coins from the first do not count in the
    // second.
    boot();
    showWith(5);
    // Stores 2, then 5: an even and an odd level, since the needle screen asks on even ones only.
    store->setInt("CurrentLevel", level + 1);
    spiner().OnClickNoThanks();
    EXPECT_EQ(adKinds("ShowAd"), std::vector<std::string>{"INTERSTITIAL"}) << "level index " << level;
    EXPECT_FALSE(active("Canvas/CompletePannel"));
    seconds(1.1);
    EXPECT_EQ(store->getInt("TotalCash"), 5) << "the unmultiplied number is paid a second later";
    EXPECT_EQ(text("Canvas/MultiplierText"), "x1.0");
  }
}

TEST_F(SliderScreen, APayoutWithoutTheTrackRulesOnThePlayerIsLoggedAndPaysNothing) {
  showWith(5);
  // The canvas is a live object without the component, so the reference is valid and it is the
  // lookup on it that fails.
  spiner().MainPlayer = engine::Ref<engine::GameObject>(&object("Canvas"));
  spiner().StartAnim();
  EXPECT_TRUE(logged("Null Reference Exception: the player has no TriggerController"));
  EXPECT_EQ(store->getInt("TotalCash"), 0);
}

}  // namespace
