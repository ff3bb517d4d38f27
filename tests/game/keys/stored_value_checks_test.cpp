// Economy values a damaged store holds: each is reported with its key and read back as its
// first-run value, so a payout, a price or the skin shop never works from it; values the game
// itself writes stay as they are and say nothing.
#include "game/keys/stored_value_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/store/settings_store.h"
#include "tests/support/case_names.h"

namespace {

struct StoredCase {
  const char* name;
  nlohmann::json stored;  // one key
  const char* key;
  double after;          // the value read back
  const char* reported;  // the start of the one warning, or null for none
};

const StoredCase kStored[] = {
    {"negative coins", {{"TotalCash", -39}}, "TotalCash", 0, "\"TotalCash\" is -39 in the settings store"},
    {"the fewest coins", {{"TotalCash", INT_MIN}}, "TotalCash", 0, "\"TotalCash\" is -2147483648"},
    {"a negative income", {{"CurrentIncome", -5.0}}, "CurrentIncome", 1, "\"CurrentIncome\" is -5"},
    {"a skin state of the largest int", {{"Skin3", INT_MAX}}, "Skin3", 0, "\"Skin3\" is 2147483647"},
    {"a skin state of -1", {{"Skin8", -1}}, "Skin8", 0, "\"Skin8\" is -1"},
    {"coins the game wrote", {{"TotalCash", INT_MAX}}, "TotalCash", INT_MAX, nullptr},
    {"a passed-over skin", {{"Skin2", 2}}, "Skin2", 2, nullptr},
    {"an income the game wrote", {{"CurrentIncome", 1.5}}, "CurrentIncome", 1.5, nullptr},
};

class StoredValues : public testing::TestWithParam<StoredCase> {};

double readBack(const engine::SettingsStore& store, const char* key) {
  if (std::string(key) == "CurrentIncome") return store.getFloat(key, -100);
  return store.getInt(key, -100);
}

TEST_P(StoredValues, AreReportedAndReadAsTheirFirstRunValue) {
  const StoredCase& c = GetParam();
  engine::MemoryStore store;
  engine::applyJsonToStore(store, c.stored);
  engine::Log log;
  game::keys::repairStoredValues(store, log);
  EXPECT_DOUBLE_EQ(readBack(store, c.key), c.after);
  if (!c.reported) {
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    return;
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.lines()[0].text.rfind(c.reported, 0), 0u) << log.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredValues, testing::ValuesIn(kStored), test::ByName());

// A store value of infinity cannot be written as JSON: it is set directly.
TEST(StoredValuesInfinite, IncomeReadsAsOne) {
  for (float bad : {INFINITY, -INFINITY, NAN}) {
    engine::MemoryStore store;
    store.setFloat("CurrentIncome", bad);
    engine::Log log;
    game::keys::repairStoredValues(store, log);
    EXPECT_FLOAT_EQ(store.getFloat("CurrentIncome", 0), 1.f) << bad;
    EXPECT_EQ(log.lines().size(), 1u) << bad;
  }
}

}  // namespace
