// A level file of the gameplay scene that does not load is one message, and the game starts on
// the next level that did; the level choice for good levels is left as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/sim/scenario.h"
#include "game/manager/level_choice.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(LoadedLevelIndex, SkipsLevelsThatDidNotLoadInBuildOrder) {
  const std::vector<bool> loaded = {true, false, false, true};
  EXPECT_EQ(game::loadedLevelIndex(loaded, 0), 0);
  EXPECT_EQ(game::loadedLevelIndex(loaded, 1), 3);
  EXPECT_EQ(game::loadedLevelIndex(loaded, 3), 3);
  EXPECT_EQ(game::loadedLevelIndex({true, true, false}, 2), 0);  // past the last: the first
  EXPECT_EQ(game::loadedLevelIndex({false, false}, 1), -1);
  EXPECT_EQ(game::loadedLevelIndex(loaded, 7), 7);  // out of the list: left to the caller
}

// The shipped content with one level file replaced.
struct ContentWithBrokenLevel {
  test::TempDir dir{"numberrun-broken-level"};
  ContentWithBrokenLevel(const std::string& levelFile, const std::string& text) {
    const fs::path content = NUMBERRUN_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(content))
      if (entry.path().filename() != "levels")
        fs::create_directory_symlink(entry.path(), fs::path(dir.path) / entry.path().filename());
    fs::create_directory(fs::path(dir.path) / "levels");
    for (const auto& entry : fs::directory_iterator(content / "levels"))
      if (entry.path().filename() != levelFile)
        fs::create_symlink(entry.path(), fs::path(dir.path) / "levels" / entry.path().filename());
    std::ofstream(fs::path(dir.path) / "levels" / levelFile) << text;
  }
};

struct BrokenCase {
  const char* name;
  const char* text;
  const char* why;  // how the one message ends
};

const BrokenCase kBroken[] = {
    {"not JSON", R"({"name": "Level02", "children": [)", "levels/Level02.json is not valid JSON"},
    {"not one object", "[1, 2]", "levels/Level02.json is not a JSON object"},
    {"built on a missing template", R"({"template": "Levle", "name": "Level02"})",
     "template \"Levle\": cannot read prefabs/Levle.json"},
};

struct BrokenLevel : testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, IsOneMessageAndTheNextLevelPlays) {
  ContentWithBrokenLevel content("Level02.json", GetParam().text);
  sim::GameHost host({content.dir.path, "", 1, nullptr});
  json scenario = {{"prefs", {{"CurrentLevel", 1}}},
                   {"steps", json::array({{{"at", 5.5}, {"tap", "Canvas/MainMenu/Start"}}})},
                   {"until", {{"seconds", 8}}},
                   {"dump", {"GameManager.Levels", "GameManager.LevelNoText", "ObjectMover.position"}}};
  json out = sim::runScenario(sim::parseScenario(scenario.dump(), "broken.json", host), host, 1.0 / 60.0);

  std::vector<std::string> errors;
  for (const auto& line : host.world().log().lines())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_EQ(errors[0].rfind("scenes/Gameplay.json: object \"Levels\": file \"levels/Level02.json\": ", 0), 0u)
      << errors[0];
  EXPECT_NE(errors[0].find(GetParam().why), std::string::npos) << errors[0];

  // The level after it plays, under the stored level's label, and the run goes on.
  const json& levels = out["dump"]["GameManager.Levels"];
  ASSERT_EQ(levels.size(), 24u);
  EXPECT_TRUE(levels[1].is_null()) << levels[1];
  EXPECT_EQ(levels[2]["name"], "Level03");
  EXPECT_EQ(levels[2]["active"], true);
  EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 02");
  EXPECT_GT(out["dump"]["ObjectMover.position"][2].get<double>(), 5.0);
  EXPECT_EQ(out["outcome"], "running");
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevel, testing::ValuesIn(kBroken), test::ByName());

}  // namespace
