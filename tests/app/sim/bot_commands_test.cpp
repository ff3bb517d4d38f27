// What `play --bot` and `levels --json` print, as outside checks read it: the keys of a run and
// of every row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/sim_command.h"

namespace {

// The macro is a string literal from the build; the closing slash lets a test append a bare file
// name.
const std::string kFixtures = std::string(NUMBERRUN_TEST_DATA) + "/levels/";

TEST(PlayWithBot, PrintsTheRunAsJson) {
  test::Result r = test::runSim("play --bot greedy --level " + kFixtures + "bot_two_gates.json");
  // Fatal, because parse throws on text that is not JSON and would hide the printed output.
  ASSERT_EQ(r.code, 0) << r.out;
  nlohmann::json run = nlohmann::json::parse(r.out);
  for (const char* key : {"outcome", "finalNumber", "finishBlock", "coins", "seconds", "path"})
    EXPECT_TRUE(run.contains(key)) << key;
  EXPECT_EQ(run["outcome"], "complete");
  EXPECT_EQ(run["coins"], run["finalNumber"]) << "paid at the income of 1";
  // Stops here on an empty or absent path, since the loop below reads its first entry.
  ASSERT_FALSE(run["path"].empty());
  for (const char* key : {"at", "x", "dx", "frames"}) EXPECT_TRUE(run["path"][0].contains(key)) << key;
}

TEST(PlayWithBot, RefusesALevelThatIsNeitherIndexNorFile) {
  EXPECT_EQ(test::runSim("play --bot greedy --level no/such/level.json").code, 2);
}

TEST(LevelsJson, GivesEveryLevelItsRow) {
  test::Result r = test::runSim("levels --json");
  // Parsed before the exit code is looked at, so a level that ends wrongly still has its row
  // checked and the code fails last.
  nlohmann::json rows = nlohmann::json::parse(r.out);
  ASSERT_TRUE(rows.is_array());
  // A lower bound, so added levels do not break the test.
  EXPECT_GE(rows.size(), 24u);
  for (const auto& row : rows) {
    for (const char* key :
         {"level", "mechanics", "designed", "outcome", "finalNumber", "finishBlock", "coins", "seconds"})
      EXPECT_TRUE(row.contains(key)) << row.dump() << " lacks " << key;
    EXPECT_TRUE(row["mechanics"].is_array());
  }
  EXPECT_EQ(rows[0]["level"], "Level01");
  EXPECT_EQ(r.code, 0) << "every level ends as designed";
}

}  // namespace
