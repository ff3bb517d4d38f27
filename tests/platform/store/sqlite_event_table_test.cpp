// The events table beside the settings: batches in one transaction each, rows read back in order,
// each launch a new session number, and a damaged table made anew without touching the settings.
#include "platform/store/sqlite_event_table.h"

#include <gtest/gtest.h>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_files.h"
#include "tests/support/case_names.h"

namespace {

using platform::EventRow;
using platform::SqliteEventTable;

// The path is built from dir, so dir has to be declared first. The reporter captures the fixture
// and adds to reports, which lets several tables and stores in one test share a single list of
// messages.
struct EventTable : testing::Test {
  storetest::TempDir dir;
  std::string path = dir.path + "/settings.db";
  std::vector<std::string> reports;
  SqliteEventTable::Reporter reporter() {
    return [this](const std::string& m) { reports.push_back(m); };
  }
};

// The inner block closes the first table before the second opens the same file, so session 2 can
// only come from what the file kept. Two rows in one append count as one transaction.
TEST_F(EventTable, KeepsRowsInOrderAndNumbersEachLaunch) {
  {
    SqliteEventTable t(path, reporter());
    EXPECT_EQ(t.session(), 1);
    ASSERT_TRUE(t.append({{1, 0.5, 1, "game", "Start_level_1", "[]", 0},
                          {1, 2.0, 1, "revenue", "paid_ad_impressions_new", R"([["value",0.5]])", 20}}));
    EXPECT_EQ(t.transactions(), 1);
  }
  SqliteEventTable again(path, reporter());
  EXPECT_EQ(again.session(), 2);
  auto rows = again.readAll();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Start_level_1");
  EXPECT_EQ(rows[1].parameters, R"([["value",0.5]])");
  EXPECT_EQ(rows[1].coins, 20);
  EXPECT_DOUBLE_EQ(rows[1].time, 2.0);
  EXPECT_TRUE(reports.empty());
}

// told is false for a missing table: a settings file without events is an ordinary start, not
// damage to report.
struct Damage {
  const char* name;
  const char* sql;  // run on the file before the table opens
  bool told;
};

// EventTable is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedTable : public EventTable, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedTable, IsMadeAnewAndTheSettingsStay) {
  {
    platform::SqliteStore store(path, reporter());
    store.setInt("CurrentLevel", 7);
    store.setString("SkinName", "gold");
  }
  // Runs after the store has closed and before the table opens, so the table meets the damage when
  // it starts.
  storetest::rawSql(path, GetParam().sql);
  {
    SqliteEventTable t(path, reporter());
    EXPECT_EQ(reports.size(), GetParam().told ? 1u : 0u);
    EXPECT_TRUE(t.append({{1, 1.0, 1, "game", "OnClick_Setting", "[]", 0}}));
    EXPECT_EQ(t.readAll().size(), 1u);
  }
  platform::SqliteStore store(path, reporter());
  EXPECT_EQ(store.getInt("CurrentLevel"), 7);
  EXPECT_EQ(store.getString("SkinName"), "gold");
  // Same count as after the repair: opening the settings again adds no message.
  EXPECT_EQ(reports.size(), GetParam().told ? 1u : 0u) << "the store itself found nothing to repair";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedTable,
    testing::Values(Damage{"missing", "DROP TABLE IF EXISTS events", false},
                    Damage{"wrong columns", "DROP TABLE IF EXISTS events; CREATE TABLE events (x TEXT)", true},
                    Damage{"columns missing",
                           "DROP TABLE IF EXISTS events; CREATE TABLE events (id INTEGER, name TEXT)", true}),
    test::ByName());

}  // namespace
