/*
 * Loads the gameplay scene with different stored values and scene edits, and checks the state the
 * game manager's level start leaves behind. Stored values and edits go in before load(), since the
 * start reads them there. The table covers label, active level and LevelNo; the other tests cover
 * stored keys, the banner, the delayed start event, the time scale and scenes that lack parts or
 * have a level wrongly switched on.
 */
#include <climits>

#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

// Outside test mode the stored level gives all three results: the label shows it plus one, the
// active level is it modulo 24, and LevelNo keeps it unwrapped. Stored 30 gives "LEVEL 31", level
// 6 and LevelNo 30. In test mode sceneLevelNo takes its place.
struct LevelStartCase {
  int storedLevel;
  bool test;
  int sceneLevelNo;  // only read in test mode
  const char* label;
  int activeLevel;
  int levelNo;
};
void PrintTo(const LevelStartCase& c, std::ostream* os) {
  *os << "CurrentLevel " << c.storedLevel << (c.test ? ", test level " + std::to_string(c.sceneLevelNo) : "");
}

// The edges: a negative level starts as level 0, and INT_MAX keeps its own number in the label,
// since adding one would overflow; its active level is 7. Test mode puts a 0 before two-digit
// numbers as well, hence "LEVEL 012".
const LevelStartCase kCases[] = {
    {0, false, 0, "LEVEL 01", 0, 0},   {8, false, 0, "LEVEL 09", 8, 8},
    {9, false, 0, "LEVEL 10", 9, 9},   {23, false, 0, "LEVEL 24", 23, 23},
    {24, false, 0, "LEVEL 25", 0, 24}, {30, false, 0, "LEVEL 31", 6, 30},
    {5, true, 3, "LEVEL 04", 3, 3},    {0, true, 11, "LEVEL 012", 11, 11},
    {-3, false, 0, "LEVEL 01", 0, 0},  {INT_MAX, false, 0, "LEVEL 2147483647", INT_MAX % 24, INT_MAX},
};

class LevelStart : public flowtest::FlowWorld, public testing::WithParamInterface<LevelStartCase> {};

TEST_P(LevelStart, LabelsAndActivatesOnlyTheChosenLevel) {
  const auto& c = GetParam();
  store->setInt("CurrentLevel", c.storedLevel);
  if (c.test)
    load(flowtest::managerFields({{"IsTest", true}, {"LevelNo", c.sceneLevelNo}}));
  else
    load();
  EXPECT_EQ(gm().LevelNoText->text, c.label);
  EXPECT_EQ(gm().LevelNo, c.levelNo);
  // Fatal on a wrong size, because the lines below index the list.
  ASSERT_EQ(gm().Levels.size(), 24u);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(levelActive(i), i == c.activeLevel) << "level " << i;
  EXPECT_EQ(world->log().contains("TestLevelBool"), c.test);
  // The level manager singleton must be the one on the activated level, not one from another level
  // object.
  EXPECT_EQ(game::LevelManager::Instance(*world).get(), gm().Levels[c.activeLevel]->getComponent<game::LevelManager>());
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelStart, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LevelStartCase>& i) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign of -3 cannot go in as it is.
                           return "Stored" + test::numberText(i.param.storedLevel) +
                                  (i.param.test ? "TestLevel" + std::to_string(i.param.sceneLevelNo) : "");
                         });

using LevelStartFlow = flowtest::FlowWorld;

TEST_F(LevelStartFlow, FreshInstallWritesOnlyTheLevelStartKeys) {
  load(flowtest::withoutPlayer);
  // The ad controller's creation counts the session. Beside the game's keys the store holds the
  // notification stand-in's record of the one reminder the level start scheduled.
  nlohmann::json keys = store->dump();
  ASSERT_TRUE(keys.contains("LocalNotifications"));
  // The record is a JSON array stored as a string, so it is parsed a second time to count its
  // entries.
  EXPECT_EQ(nlohmann::json::parse(keys["LocalNotifications"].get<std::string>()).size(), 1u);
  keys.erase("LocalNotifications");
  // Comparing the whole store makes an extra key written at level start fail the test too.
  EXPECT_EQ(keys, (nlohmann::json{{"GameSession", 1}, {"PannelValuesOrder", 2}, {"Skin0", 1}}));
}

TEST_F(LevelStartFlow, PopUpOrderIsKeptOnceSet) {
  store->setInt("PannelValuesOrder", 5);
  load();
  EXPECT_EQ(store->getInt("PannelValuesOrder"), 5);
}

TEST_F(LevelStartFlow, BannerAtStartAndStartEventFiveSecondsLater) {
  load();
  EXPECT_EQ(adKinds("ShowBannerAd"), (std::vector<std::string>{"ADAPTIVE"}));
  EXPECT_TRUE(ads().bannerShown);
  // The checks at 4.9 s and 5.1 s bracket the delay; the event's own time is then held to 0.02 s,
  // slightly more than one frame at 60 per second.
  seconds(4.9);
  EXPECT_TRUE(eventNames().empty());
  EXPECT_TRUE(active(flowtest::paths::kLoading));
  seconds(0.2);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"Start_level_1"}));
  EXPECT_FALSE(active(flowtest::paths::kLoading));
  EXPECT_NEAR(services::serviceOf<services::AnalyticsPlatform>(*world).events[0].time, 5.0, 0.02);
}

TEST_F(LevelStartFlow, WithoutAdControllerNoBannerAndNoEvents) {
  load(flowtest::withoutServices);
  seconds(6);
  EXPECT_TRUE(ads().requests.empty());
  EXPECT_TRUE(eventNames().empty());
  EXPECT_FALSE(active(flowtest::paths::kLoading)) << "the cover still goes";
}

TEST_F(LevelStartFlow, TooFewLevelObjectsIsReportedAndTheGameGoesOn) {
  store->setInt("CurrentLevel", 10);
  // Index 10 comes from the stored level and is not wrapped to the four levels left. Label and
  // start event still follow the stored level.
  load(flowtest::onlyLevels(4));
  EXPECT_EQ(gm().LevelNoText->text, "LEVEL 11");
  bool reported = false;
  for (auto& l : world->log().texts()) reported |= l.find("no level object at index 10") != std::string::npos;
  EXPECT_TRUE(reported);
  seconds(5.1);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"Start_level_11"}));
}

TEST_F(LevelStartFlow, LevelStartRestoresNormalTime) {
  // A pause, such as the open settings panel's, leaves the scale at 0; the load has to undo it.
  world->setTimeScale(0);
  load();
  EXPECT_EQ(world->time().timeScale, 1.0);
}

}  // namespace

namespace {

// A level switched on in the scene data registers its level manager before the game chooses
// one: the load names it.
TEST_F(LevelStartFlow, ALevelThatStartsActiveIsNamedAtLoad) {
  // Children count from 0, so index 4 is Level05. The empty store selects level 0, which makes
  // this one a level that should be off.
  load([](nlohmann::json& doc) { test::rootObject(doc, "Levels")["children"][4]["active"] = true; });
  std::vector<std::string> errors;
  for (const auto& line : world->log().lines())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "scenes/Gameplay.json: object \"GameManager\": GameManager.Levels: level \"Levels/Level05\" starts "
                "active: only the level played may be on (give its file \"active\": false)"}));
}

}  // namespace
