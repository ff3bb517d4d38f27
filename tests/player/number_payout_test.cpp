/*
 * Checks the coins paid when a run ends, and the numbers and texts shown when a level starts. The
 * payout and float formatting are plain functions, run through tables without a scene. The other
 * tests load stored settings into a player world, call the number component, and compare the
 * store, the screen texts, the scene loads or the recorded haptics. In the end-of-run tests AddNum
 * sets the number first, because ReduceNum pays out from it.
 */
#include <climits>
#include <cmath>

#include "engine/haptics/haptics_service.h"
#include "engine/haptics/recording_haptics.h"
#include "player/float_text.h"
#include "tests/player/player_world.h"

namespace {

struct PayoutCase {
  float income;
  int number;
  int coins;
};

// The fraction is dropped, not rounded: 1.3 x 45 = 58.5 pays 58, and 0.5 x 1 pays 0. A finite
// product that is too large is limited to INT_MAX, while an infinite income pays 0.
const PayoutCase kPayouts[] = {
    {1.3f, 45, 58},
    {1.0f, 2, 2},
    {1.1f, 10, 11},
    {1.5f, 3, 4},
    {0.5f, 1, 0},
    {2.0f, INT_MAX, INT_MAX},  // a product past 32 bits reads as the largest coin count
    // A damaged income, or a number left negative, pays nothing rather than taking coins away.
    {-1.0f, 49, 0},
    {-INFINITY, 7, 0},
    {INFINITY, 7, 0},
    {NAN, 7, 0},
    {1.0f, INT_MIN, 0},
};

TEST(NumberPayout, PaysTheWholePartOfIncomeTimesNumber) {
  for (const auto& c : kPayouts)
    EXPECT_EQ(player::Number::payout(c.income, c.number), c.coins) << c.income << " x " << c.number;
}

struct FloatTextCase {
  float value;
  const char* text;
};

// Adding 0.1f three times to 1.0f gives about 1.3000001, not the float nearest to 1.3. Seven
// significant digits hide that difference, so an income raised step by step still reads "1.3".
const FloatTextCase kFloatTexts[] = {
    {1.0f, "1"}, {1.1f, "1.1"}, {1.0f + 0.1f + 0.1f + 0.1f, "1.3"}, {2.5f, "2.5"}, {0.1f, "0.1"}, {12.0f, "12"},
};

TEST(NumberFloatText, ShortestFormWithSevenDigits) {
  for (const auto& c : kFloatTexts) EXPECT_EQ(player::floatText(c.value), c.text);
}

using NumberEndOfRun = playertest::PlayerWorld;

TEST_F(NumberEndOfRun, PaysCoinsThenReloadsASecondLater) {
  load({{"TotalCash", 10}, {"CurrentIncome", 1.3}});
  number().AddNum(45);
  // load() may already have counted as a scene load, so the reload is judged against this
  // baseline.
  const size_t loadsBefore = world->sceneLoads().size();
  number().ReduceNum(0.5f);
  // 1.3 x 45 = 58.5 pays 58 coins, and 10 + 58 = 68. Below, totalcollectedcash holds the number
  // reached, 45, and not the coins paid.
  EXPECT_EQ(store->getInt("TotalCash"), 68);
  EXPECT_EQ(text("Cash"), "68");
  EXPECT_EQ(number().beforeupdatecash, 10);
  EXPECT_EQ(number().totalcollectedcash, 45);
  // No reload after 55 frames but one by frame 65, which brackets one second at 60 frames a
  // second.
  frames(55);
  EXPECT_EQ(world->sceneLoads().size(), loadsBefore);
  frames(10);
  ASSERT_GT(world->sceneLoads().size(), loadsBefore);
  EXPECT_EQ(world->sceneLoads().back().name, "Gameplay");
}

TEST_F(NumberEndOfRun, BalanceStopsAtTheLargestValue) {
  load({{"TotalCash", INT_MAX - 5}, {"CurrentIncome", 1.0}});
  number().AddNum(45);
  number().ReduceNum(0);
  // INT_MAX - 5 plus 45 coins would overflow, so the balance is held at the limit.
  EXPECT_EQ(store->getInt("TotalCash"), INT_MAX);
}

struct LevelStartCase {
  const char* name;
  bool firstRun;
  nlohmann::json prefs;
  int number;
  int price;
  const char* incomeText;
  const char* nextIncomeText;
};

const LevelStartCase kLevelStarts[] = {
    {"fresh install", true, nlohmann::json::object(), 2, 100, "1.0", "1.1"},
    {"later run",
     false,
     {{"PlayerNumValue", 7}, {"IncreaseNumPrice", 300}, {"CurrentIncome", 1.3f}},
     7,
     300,
     "1.3",
     "1.4"},
};

TEST_F(NumberEndOfRun, LevelStartShowsTheStoredNumberAndPrices) {
  for (const auto& c : kLevelStarts) {
    SCOPED_TRACE(c.name);
    // The rows share one test, so SetUp() is called by hand to keep one row's store and world from
    // reaching the next.
    SetUp();
    load(c.prefs, c.firstRun);
    EXPECT_EQ(number().number, c.number);
    EXPECT_EQ(value().Value, c.number);
    EXPECT_EQ(number().IncreaseNumPrice, c.price);
    EXPECT_EQ(text("NumPrice"), std::to_string(c.price));
    EXPECT_EQ(text("IncomePrice"), "500");
    EXPECT_EQ(text("CurrentIncome"), c.incomeText);
    EXPECT_EQ(text("GreaterIncome"), c.nextIncomeText);
    EXPECT_EQ(store->getInt("StartGame"), 1);
  }
}

TEST_F(NumberEndOfRun, VibrationHooksTapAndBuzz) {
  load();
  number().ClickcLight();
  number().ClickCont();
  auto* motor = engine::recordingHapticsOf(*world);
  ASSERT_NE(motor, nullptr);
  // An ASSERT, because the lines below index both entries. The exact count also requires that
  // loading the level causes no vibration.
  ASSERT_EQ(motor->calls.size(), 2u);
  EXPECT_EQ(motor->calls[0].kind, engine::RecordingHaptics::Kind::Preset);
  EXPECT_EQ(motor->calls[0].preset, engine::HapticPreset::LightImpact);
  EXPECT_EQ(motor->calls[1].kind, engine::RecordingHaptics::Kind::Constant);
  EXPECT_TRUE(motor->calls[1].played);
}

TEST_F(NumberEndOfRun, WideNumberStartsRightOfCentre) {
  load({{"PlayerNumValue", 12}});
  // The two-digit number comes from the store, so the shift must happen while the level loads,
  // without a call to AddNum.
  EXPECT_FLOAT_EQ(playerObject().transform().position().x, 0.5f);
}

}  // namespace
