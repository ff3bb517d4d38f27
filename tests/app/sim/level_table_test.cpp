// The rows of `numberrun-sim levels` for the entries that are not ordinary levels: a trap level
// meant to fail, a file that does not load, and an entry the game never reaches.
#include "app/sim/level_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content_cache.h"

namespace {

sim::LevelRow rowOf(const sim::LevelEntry& entry) {
  return sim::checkLevelEntry(entry, NUMBERRUN_CONTENT_DIR, 40, 1.0 / 60.0, std::make_shared<engine::ContentCache>());
}

const std::string kFixtures = std::string(NUMBERRUN_TEST_DATA) + "/levels/";

TEST(LevelRows, ATrapLevelThatFailsIsAsDesigned) {
  sim::LevelRow row = rowOf({"Trap", 0, kFixtures + "bot_trap.json", true});
  EXPECT_EQ(row.designed, "fail");
  EXPECT_EQ(row.outcome, "fail");
  EXPECT_TRUE(row.ok());
  EXPECT_EQ(row.mechanics, (std::vector<std::string>{"ReduceAble", "Complete", "CompleteObstacle", "Ground"}));
}

TEST(LevelRows, AFileThatDoesNotLoadIsAFailedRowWithItsMessage) {
  const std::string file = kFixtures + "not_a_level.json";
  sim::LevelRow row = rowOf({"NotALevel", 0, file, true});
  EXPECT_EQ(row.outcome, "not loaded");
  EXPECT_FALSE(row.ok());
  EXPECT_EQ(row.message.rfind(file, 0), 0u) << row.message;
  EXPECT_TRUE(row.mechanics.empty()) << "nothing of the stored level that played instead";
}

TEST(LevelRows, AnEntryBeyondTheLevelsPlayedInTurnIsNeverPlayed) {
  sim::LevelRow row = rowOf({"Level25", 24, "", false});
  EXPECT_EQ(row.outcome, "never played");
  EXPECT_FALSE(row.ok());
  EXPECT_NE(row.message.find("24"), std::string::npos) << row.message;
}

}  // namespace
