/*
 * Checks how the prize screen turns a position into a multiplier and then into a payout. The
 * player's number is the base amount: a needle angle on the wheel, or an arrow position on the
 * bar, picks the multiplier, and the product is shown as text. The reading tests place the needle
 * or arrow by hand and call the reading method directly, while the flow tests let frames pass and
 * watch the store, the ads, the events and the scene loads. A position between two sectors changes
 * nothing, so many results depend on what was read before.
 */
#include "economy/spin/spin_prize.h"

#include "ads/audio_mob_manager.h"
#include "economy/spin/spin_tables.h"
#include "game/manager/game_manager.h"
#include "tests/economy/reward_fixture.h"
#include "tests/support/case_names.h"

namespace {

using economy::SpinPrize;
using rewardtest::kWheel;

constexpr int kWheelLevel = 2;  // the level indices 2, 5, 8, ... show the wheel

struct WheelScreen : rewardtest::RewardWorld {
  SpinPrize& wheel() { return screen<SpinPrize>(kWheel); }
  // The number is the amount that gets multiplied, so showWith(50) with x3 under the needle shows
  // 150$. A scene edit must be passed in here, as it takes effect while the scene loads.
  void showWith(int number, int levelNo = kWheelLevel, const SceneEdit& edit = nullptr) {
    load(levelNo, number, edit);
    showPanel();
  }
  void needleAt(float degrees) { wheel().CircleImageNeedle->transform().setLocalEulerAngles({0, 0, degrees}); }
  std::string pays() { return text(std::string(kWheel) + "/Pays"); }
};

// ---- the wheel's reading

struct SectorCase {
  const char* name;
  // The first reading decides what a gap will keep. At 30 degrees the wheel reads x3; 22 lies in
  // no sector, so the x3 stays and 50 * 3 shows 150$.
  float from;  // where the needle was read first
  float at;    // where it is read next
  int multi;
  const char* shows;
};

// The player's number is 50.
const SectorCase kSectors[] = {
    {"ten degrees is x5", 300, 10, 5, "250$"},
    {"twenty two coming from thirty keeps x3", 30, 22, 3, "150$"},
    {"three forty five keeps the last sector", 140, 345, 4, "200$"},
    {"the upper bound belongs to the sector", 100, 67, 3, "150$"},
    {"the added x2 sector from seventy four", 10, 74, 2, "100$"},
    {"seventy keeps the x3 before the added sector", 50, 70, 3, "150$"},
    {"the last x4 sector", 10, 330, 4, "200$"},
};

class WheelReading : public WheelScreen, public testing::WithParamInterface<SectorCase> {};

TEST_P(WheelReading, ReadsTheSectorUnderTheNeedle) {
  const SectorCase& c = GetParam();
  showWith(50);
  // The wheel is switched off so that the needle stays where the test puts it. CircleNeedleRotate
  // still reads the sector under it.
  wheel().active = false;
  needleAt(c.from);
  wheel().CircleNeedleRotate();
  needleAt(c.at);
  wheel().CircleNeedleRotate();
  EXPECT_EQ(wheel().multi, c.multi);
  EXPECT_EQ(pays(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelReading, testing::ValuesIn(kSectors), test::ByName());

TEST(WheelSectors, WriteTheirLogLinesOnlyForTheFirstThree) {
  EXPECT_STREQ(economy::wheelSectorAt(10)->logLine, "MultyFive1");
  EXPECT_STREQ(economy::wheelSectorAt(40)->logLine, "MultyFive2");
  EXPECT_STREQ(economy::wheelSectorAt(100)->logLine, "MultyFive3");
  // The later sectors carry no log line, and their pointer is null, so code that logs it has to
  // test it first.
  EXPECT_EQ(economy::wheelSectorAt(130)->logLine, nullptr);
  // Between sectors there is no result at all, and a caller must test for that before using it.
  // This is the case in which the wheel keeps its last multiplier.
  EXPECT_FALSE(economy::wheelSectorAt(115)) << "the gap before the x4 sector";
  EXPECT_FLOAT_EQ(economy::wrapDegrees(-10), 350);
}

TEST_F(WheelScreen, TheNeedleTurnsClockwiseOnceInSixSeconds) {
  showWith(10);
  needleAt(0);
  seconds(1.5);
  // A full turn in 6 s is 60 degrees a second, so 1.5 s turns the needle by 90. Clockwise lowers
  // the angle, from 0 to -90, which wraps to 270. The half degree allows for rounding over the
  // frames.
  EXPECT_NEAR(economy::wrapDegrees(wheel().CircleImageNeedle->transform().localEulerAngles().z), 270, 0.5);
  EXPECT_EQ(wheel().multi, 2) << "the x2 sector from 255 to 286 is under it";
}

// ---- the bar's reading

struct BarCase {
  float x;
  int multi;
  int label;
};
// GoogleTest finds this function by the argument's type and prints its text for a failed case
// instead of the raw bytes.
void PrintTo(const BarCase& c, std::ostream* os) { *os << "x " << c.x; }

// The zones mirror each other around the middle: 41 and -41 both read x5 on label 3, while 122 and
// -122 both read x3 but on labels 5 and 1.
const BarCase kBar[] = {{41, 5, 3},  {-41, 5, 3}, {-205, 2, 0}, {-122, 3, 1},
                        {122, 3, 5}, {205, 2, 6}, {100, 4, 4},  {-287, 2, 0}};

class BarReading : public WheelScreen, public testing::WithParamInterface<BarCase> {};

TEST_P(BarReading, ReadsTheZoneUnderTheArrowAndEnlargesItsLabel) {
  const BarCase& c = GetParam();
  showWith(20);
  // The arrow, the amount and the labels are made by hand and put into the wheel's fields, so the
  // test fixes their number and their starting sizes.
  engine::GameObject* arrow = world->createObject("Arrow");
  auto* shown = world->createObject("Pays")->addComponent<engine::Text>();
  wheel().arrow = engine::Ref<engine::GameObject>(arrow);
  wheel().coin_text = engine::Ref<engine::Text>(shown);
  for (int i = 0; i < 7; ++i) {
    auto* label = world->createObject("Label" + std::to_string(i))->addComponent<engine::Text>();
    label->fontSize = 40;
    wheel().allText.emplace_back(label);
  }
  // None of the cases lands on label 2, so it must shrink back to 40 each time. This shows that a
  // reading resets the other labels and does not only enlarge its own.
  wheel().allText[2]->fontSize = 60;  // enlarged by an earlier reading
  arrow->transform().localPosition.edit().x = c.x;
  wheel().multi_number_spin();
  EXPECT_EQ(wheel().multi, c.multi);
  EXPECT_EQ(shown->text, std::to_string(20 * c.multi) + "$");
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(wheel().allText[static_cast<size_t>(i)]->fontSize, i == c.label ? 60 : 40) << "label " << i;
}

INSTANTIATE_TEST_SUITE_P(Positions, BarReading, testing::ValuesIn(kBar),
                         [](const testing::TestParamInfo<BarCase>& i) { return "X" + test::numberText(i.param.x); });

TEST_F(WheelScreen, OutsideTheBarTheArrowReadsNothing) {
  showWith(20);
  engine::GameObject* arrow = world->createObject("Arrow");
  wheel().arrow = engine::Ref<engine::GameObject>(arrow);
  // The multiplier is set to a known value first, so that a reading at 300, beyond the last zone,
  // can be seen to leave it alone.
  wheel().multi = 4;
  arrow->transform().localPosition.edit().x = 300;
  wheel().multi_number_spin();
  EXPECT_EQ(wheel().multi, 4);
}

TEST_F(WheelScreen, TheArrowTurnsAtItsLimitsAndStaysWithinThem) {
  showWith(20);
  engine::GameObject* arrow = world->createObject("Arrow");
  wheel().arrow = engine::Ref<engine::GameObject>(arrow);
  // The speed is per second and a frame lasts 1/60 s, so this is the way of one call. Starting one
  // step before the limit makes the arrow land on it.
  const float step = SpinPrize::kArrowSpeed / 60.f;
  arrow->transform().localPosition.edit().x = wheel().max_dist_arrow - step;  // reaches the limit exactly
  wheel().arrow_spin();
  EXPECT_NEAR(arrow->transform().localPosition->x, wheel().max_dist_arrow, 1e-3);
  EXPECT_LT(wheel().direction.x, 0) << "it turns left on the step that reaches the limit";
  wheel().arrow_spin();
  EXPECT_NEAR(arrow->transform().localPosition->x, wheel().max_dist_arrow - step, 1e-3);
  // The arrow is still moving left after the turn above. It starts 1 short of the lower limit, and
  // a longer step would carry it past, so it must be held at exactly that limit; hence the exact
  // comparison.
  arrow->transform().localPosition.edit().x = wheel().min_dist_arrow + 1;
  wheel().arrow_spin();
  EXPECT_EQ(arrow->transform().localPosition->x, wheel().min_dist_arrow);
  EXPECT_GT(wheel().direction.x, 0);
}

// ---- the screen's flow

TEST_F(WheelScreen, TheNoThanksControlAppearsAfterOneAndAHalfSeconds) {
  showWith(10);
  EXPECT_EQ(text(std::string(kWheel) + "/CoinBadge/Amount"), "10");
  seconds(1.4);
  EXPECT_FALSE(active(std::string(kWheel) + "/NoThanks"));
  seconds(0.15);
  EXPECT_TRUE(active(std::string(kWheel) + "/NoThanks"));
}

TEST_F(WheelScreen, AClaimedVideoIsGrantedWithTheSectorUnderTheNeedleWhenItArrives) {
  showWith(10);
  EXPECT_FALSE(gm().completePannelReward) << "the dispatch then goes to the wheel";
  wheel().StopToGiveReward();
  // The multiplier is taken before the frame that grants the reward. The number and the stored
  // value must then both be 10 times it.
  const int multi = wheel().multi;
  frames(1);
  EXPECT_EQ(number(), 10 * multi);
  EXPECT_EQ(value(), 10 * multi);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"CompleteLeve_RewardedAd3", "CompleteLeve_RewardedAd_Close3"}));
  EXPECT_FALSE(active("Canvas/CompletePannel"));
}

TEST_F(WheelScreen, NoThanksClosesWithoutAnInterstitialAndPays) {
  showWith(7);
  store->setInt("CurrentLevel", 4);
  wheel().OnClickNoThanks();
  seconds(0.35);
  EXPECT_FALSE(active("Canvas/CompletePannel"));
  EXPECT_TRUE(adKinds("ShowAd").empty());
  // The cash is paid after the panel has closed, about 1.4 s after the click in all, and it is the
  // plain number 7 without a multiplier.
  seconds(1.05);
  EXPECT_EQ(store->getInt("TotalCash"), 7);
}

TEST_F(WheelScreen, TheOtherNoThanksReloadsTheLevelWithoutPaying) {
  showWith(7);
  wheel().button_NoThanks();
  EXPECT_FALSE(wheel().active);
  // Loading the test scene has already been counted, so the test looks for one load more than now
  // and not for a fixed total.
  const size_t loads = world->sceneLoads().size();
  seconds(1.1);
  EXPECT_EQ(world->sceneLoads().size(), loads + 1);
  EXPECT_EQ(store->getInt("TotalCash"), 0);
}

struct AudioAdCase {
  int currentLevel;
  bool requested;
};
void PrintTo(const AudioAdCase& c, std::ostream* os) { *os << "CurrentLevel " << c.currentLevel; }

class WheelAudioAd : public WheelScreen, public testing::WithParamInterface<AudioAdCase> {};

TEST_P(WheelAudioAd, IsAskedForOnMultiplesOfThree) {
  // The edit adds an object with the audio ad component to the scene data, so the wheel has a
  // manager to ask.
  load(kWheelLevel, 5, [](nlohmann::json& doc) {
    doc["objects"].push_back({{"name", "AudioMob"}, {"components", {{{"type", "AudioMobManager"}}}}});
  });
  // CurrentLevel must be stored before the panel is switched on, since the request is decided when
  // the screen appears. 0 counts as a multiple of three.
  store->setInt("CurrentLevel", GetParam().currentLevel);
  gm().CompletePannel->setActive(true);
  frames(1);
  EXPECT_EQ(logged("AudioMobeAdShowHere"), GetParam().requested);
}

INSTANTIATE_TEST_SUITE_P(Levels, WheelAudioAd,
                         testing::Values(AudioAdCase{0, true}, AudioAdCase{3, true}, AudioAdCase{6, true},
                                         AudioAdCase{1, false}, AudioAdCase{2, false}, AudioAdCase{4, false}),
                         [](const testing::TestParamInfo<AudioAdCase>& i) {
                           // GoogleTest allows only letters, digits and underscores in a case
                           // name, so the level is appended without a space.
                           return "CurrentLevel" + std::to_string(i.param.currentLevel);
                         });

}  // namespace
