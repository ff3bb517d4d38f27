// Stored values at the ends of the 32-bit range: the menu, the upgrades and the coin rewards clamp
// their sums at the largest value, a negative price never pays the player, and the level goes on.
#include <climits>
#include <functional>

#include "tests/player/player_world.h"
#include "tests/support/case_names.h"

namespace {

// Declared ahead because the two types need each other: a case's act takes the fixture by
// reference, and the fixture derives from an interface templated on the case.
struct EdgeSums;

struct EdgeCase {
  const char* name;
  nlohmann::json prefs;
  std::function<void(EdgeSums&)> act;  // after the level has started
  nlohmann::json storeAfter;           // keys with the values they must hold afterwards
  // Maps the name of a UI object to the text it must show after the act.
  std::map<std::string, std::string> texts;
  std::vector<std::string> events;  // analytics events that must have been sent
  const char* logLine;              // a line the log must hold, or nullptr
  bool videoAsked;                  // a rewarded video was requested
};

struct EdgeSums : playertest::PlayerWorld, testing::WithParamInterface<EdgeCase> {
  // Matches the full name against the events sent since the test began, so those from the level
  // start count as well.
  bool hasEvent(const std::string& name) {
    for (auto& e : events())
      if (e == name) return true;
    return false;
  }
  // Both fields have to match: another kind of request for a rewarded video, or showing an ad of
  // another kind, does not count.
  bool videoAsked() {
    for (auto& r : ads().requests)
      if (r.request == "ShowAd" && r.kind == "REWARDED") return true;
    return false;
  }
};

// For cases where loading the level must by itself give the expected state.
void nothing(EdgeSums&) {}

// A purchase at the starting price of 100 takes 1000 coins to 900 and raises the price to 200,
// while a number already at INT_MAX stays there. With a price of INT_MAX - 50 and a balance of
// INT_MAX, 50 coins remain; the next price would pass the limit by 50, so it stops at INT_MAX. A
// negative price leaves the balance and the stored price alone, and the upgrade comes from the
// video: the number goes from 2 to 3, or the income from 1.0 to 1.1.
const EdgeCase kCases[] = {
    {"LevelAtTheLargestInt",
     {{"CurrentLevel", INT_MAX}},
     [](EdgeSums& t) { t.seconds(5.1); },
     {{"CurrentLevel", INT_MAX}},
     {{"Label", "LEVEL 2147483647"}},
     {"Start_level_2147483647"},
     nullptr,
     false},
    {"StartNumberAtTheLargestInt",
     {{"PlayerNumValue", INT_MAX}},
     nothing,
     {{"PlayerNumValue", INT_MAX}},
     {{"CurrentNo", "2147483647"}, {"GreaterNo", "2147483647"}},
     {},
     nullptr,
     false},
    {"RewardedNumberStaysAtTheLargestInt",
     {{"PlayerNumValue", INT_MAX}, {"CurrentLevel", INT_MAX}},
     [](EdgeSums& t) { t.number().RewardNow(); },
     {{"PlayerNumValue", INT_MAX}},
     {{"CurrentNo", "2147483647"}, {"GreaterNo", "2147483647"}},
     {"Rewarded_Completed2147483647OnClickIncreaseBaseNumber_Btn"},
     nullptr,
     false},
    {"BoughtNumberStaysAtTheLargestInt",
     {{"PlayerNumValue", INT_MAX}, {"TotalCash", 1000}},
     [](EdgeSums& t) { t.number().NumBerIncreaseBtn(); },
     {{"PlayerNumValue", INT_MAX}, {"TotalCash", 900}, {"IncreaseNumPrice", 200}},
     {{"GreaterNo", "2147483647"}},
     {},
     nullptr,
     false},
    {"FreeCashNearTheLargestBalance",
     {{"TotalCash", INT_MAX - 150}, {"CurrentLevel", INT_MAX}},
     [](EdgeSums& t) { game::GameManager::Instance(*t.world)->AdCash(); },
     {{"TotalCash", INT_MAX}},
     {{"Cash", "2147483647"}},
     {"OnClickFreeCashRewardAd_Close2147483647"},
     nullptr,
     false},
    {"CashPopUpNearTheLargestBalance",
     {{"TotalCash", INT_MAX - 999}},
     [](EdgeSums& t) { game::GameManager::Instance(*t.world)->AddCashPopUp(); },
     {{"TotalCash", INT_MAX}},
     {{"Cash", "2147483647"}},
     {},
     nullptr,
     false},
    {"NegativeNumberPriceOffersTheVideo",
     {{"IncreaseNumPrice", -100}, {"TotalCash", 1000}},
     [](EdgeSums& t) { t.number().NumBerIncreaseBtn(); },
     {{"TotalCash", 1000}, {"PlayerNumValue", 3}, {"IncreaseNumPrice", -100}},  // +1 from the watched video
     {},
     {},
     "Number: \"IncreaseNumPrice\" is -100; the upgrade is offered for a video instead",
     true},
    {"WrappedNumberPriceWithTheLargestBalance",
     {{"IncreaseNumPrice", INT_MIN}, {"TotalCash", INT_MAX}},
     [](EdgeSums& t) { t.number().NumBerIncreaseBtn(); },
     {{"TotalCash", INT_MAX}, {"PlayerNumValue", 3}, {"IncreaseNumPrice", INT_MIN}},
     {},
     {},
     "Number: \"IncreaseNumPrice\" is -2147483648; the upgrade is offered for a video instead",
     true},
    {"NegativeIncomePriceOffersTheVideo",
     {{"IncomePrice", -500}, {"TotalCash", 10}},
     [](EdgeSums& t) { t.number().OnClickIncoMe(); },
     {{"TotalCash", 10}, {"IncomePrice", -500}, {"CurrentIncome", 1.1}},
     {},
     {},
     "Number: \"IncomePrice\" is -500; the upgrade is offered for a video instead",
     true},
    {"PriceNearTheLargestIntStopsThere",
     {{"IncreaseNumPrice", INT_MAX - 50}, {"TotalCash", INT_MAX}},
     [](EdgeSums& t) { t.number().NumBerIncreaseBtn(); },
     {{"TotalCash", 50}, {"IncreaseNumPrice", INT_MAX}, {"PlayerNumValue", 3}},
     {{"NumPrice", "2147483647"}},
     {},
     nullptr,
     false},
};

// Each case loads its stored values, acts once and lets two frames pass before anything is
// compared. The start tap comes last because it sets the player running, which the checks on the
// menu state should not see.
TEST_P(EdgeSums, ClampsAndTheLevelGoesOn) {
  const EdgeCase& c = GetParam();
  load(c.prefs);
  c.act(*this);
  frames(2);
  for (auto it = c.storeAfter.begin(); it != c.storeAfter.end(); ++it) {
    // The JSON type picks the getter, so a float setting must be written with a decimal point in
    // the table. JSON holds 1.1 as a double; it is narrowed to float and compared with a small
    // tolerance.
    if (it.value().is_number_float())
      EXPECT_FLOAT_EQ(store->getFloat(it.key()), it.value().get<float>()) << it.key();
    else
      EXPECT_EQ(store->getInt(it.key()), it.value().get<int>()) << it.key();
  }
  for (auto& [ui, expected] : c.texts) EXPECT_EQ(text(ui), expected) << ui;
  for (auto& e : c.events) EXPECT_TRUE(hasEvent(e)) << e;
  // A null logLine means that the log is not checked, not that it must be empty.
  if (c.logLine) {
    EXPECT_TRUE(world->log().contains(c.logLine)) << c.logLine;
  }
  // Compared in both directions: a case with false fails if a rewarded video was shown, so a
  // purchase paid in coins cannot also ask for one.
  EXPECT_EQ(videoAsked(), c.videoAsked);
  EXPECT_GE(store->getInt("TotalCash"), 0) << "coins never wrap below zero";
  // The level is still playable: the start tap runs the player forward.
  game::GameManager::Instance(*world)->OnClickMenuBtn();
  // Measured after the tap, so only movement during the following half second counts.
  const float z = playerObject().transform().position().z;
  seconds(0.5);
  EXPECT_GT(playerObject().transform().position().z, z);
}

// GoogleTest requires parameter names to be unique and made of letters, digits and underscores, so
// the name fields contain no spaces.
INSTANTIATE_TEST_SUITE_P(Edges, EdgeSums, testing::ValuesIn(kCases), test::ByName());

// At level start the faces follow the same reading of a negative price as the buttons do.
TEST_F(EdgeSums, NegativePricesShowTheFreeFacesAtLevelStart) {
  // A plain TEST_F on the parameterized fixture has no parameter, so GetParam() must not be called
  // here. The 5000 coins exceed both prices, so the free faces cannot be put down to a short
  // balance.
  load({{"IncreaseNumPrice", -1}, {"IncomePrice", INT_MIN}, {"TotalCash", 5000}});
  EXPECT_TRUE(shown("FreeBar"));
  EXPECT_FALSE(shown("PriceBar"));
  EXPECT_TRUE(shown("FreeBarIncome"));
  EXPECT_FALSE(shown("PriceBarIncome"));
}

}  // namespace
