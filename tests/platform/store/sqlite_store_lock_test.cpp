// Writes made while another process holds the store's write lock: read back at once, committed as
// soon as the lock is free, and named as lost when it never is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_files.h"
#include "tests/support/case_names.h"

namespace {

using platform::SqliteStore;
using storetest::LockHolder;
using storetest::rawSql;

// Short waits keep the suite fast; the behaviour does not depend on their length.
constexpr platform::SqliteWaits kWaits{20, 60};

struct SqliteStoreLock : testing::Test {
  std::unique_ptr<SqliteStore> open() {
    return std::make_unique<SqliteStore>(
        path, [this](const std::string& m) { reports.push_back(m); }, kWaits);
  }
  // Reads past the store, straight from the file, and gives no value when the key has no row. The
  // key is pasted into the SQL as it is, so it must not contain a quote.
  std::optional<std::string> fileValue(const std::string& key) {
    return rawSql(path, "SELECT value FROM settings WHERE key = '" + key + "'");
  }
  bool reported(const std::string& part) {
    for (auto& r : reports)
      if (r.find(part) != std::string::npos) return true;
    return false;
  }

  storetest::TempDir dir;
  std::string path = dir.path + "/settings.db";
  std::vector<std::string> reports;
};

// The action gets the store and also the pointer that owns it, because the Close case has to
// destroy the store itself.
struct ReleaseCase {
  const char* name;
  std::function<void(SqliteStore&, std::unique_ptr<SqliteStore>&)> afterRelease;
};

const ReleaseCase kReleases[] = {
    {"NextWrite", [](SqliteStore& s, std::unique_ptr<SqliteStore>&) { s.setInt("later", 1); }},
    {"Save", [](SqliteStore& s, std::unique_ptr<SqliteStore>&) { s.save(); }},
    {"Close", [](SqliteStore&, std::unique_ptr<SqliteStore>& owner) { owner.reset(); }},
};

struct LockReleased : SqliteStoreLock, testing::WithParamInterface<ReleaseCase> {};

TEST_P(LockReleased, WritesMadeDuringTheLockLandOnceItIsFree) {
  auto store = open();
  // Committed before the lock, so the file holds an older 7 to tell apart from the 150 written
  // under the lock.
  store->setInt("TotalCash", 7);
  {
    LockHolder lock(path);
    store->setInt("TotalCash", 150);
    store->setString("Name", "during");
    store->setFloat("CurrentIncome", 1.5f);
    EXPECT_EQ(store->getInt("TotalCash"), 150) << "the run reads its own change";
    EXPECT_EQ(store->uncommitted().size(), 3u);
    // Three writes failed but only the first is reported; the others join the same wait without a
    // message of their own.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("could not save \"TotalCash\" (database is locked)"), std::string::npos) << reports[0];
    EXPECT_EQ(reports[0].find("lost"), std::string::npos) << reports[0];
    // The store's dump tells what the file holds, not what the run wrote.
    EXPECT_EQ(store->dump()["TotalCash"], 7);
    EXPECT_FALSE(store->dump().contains("Name"));
    // Released by hand, inside the block, so the action that follows already finds the lock free.
    lock.release();
    GetParam().afterRelease(*store, store);
  }
  // Read before the store.reset() below, so for NextWrite and Save the values must have landed
  // through that action and not through closing.
  EXPECT_EQ(fileValue("TotalCash"), "150");
  EXPECT_EQ(fileValue("Name"), "during");
  EXPECT_EQ(fileValue("CurrentIncome"), "1.5");
  // In the Close case the pointer is empty by now, and the reset below does nothing.
  if (store) {
    EXPECT_TRUE(store->uncommitted().empty());
    EXPECT_EQ(store->dump()["TotalCash"], 150);
  }
  store.reset();
  EXPECT_EQ(reports.size(), 1u) << "nothing is reported lost";
  EXPECT_EQ(open()->getInt("TotalCash"), 150);
}

INSTANTIATE_TEST_SUITE_P(At, LockReleased, testing::ValuesIn(kReleases), test::ByName());

// The first report comes from the failed write, the second from closing. save() under the lock
// adds none. Two changes are lost, not three, because CurrentLevel = 3 was committed before the
// lock and only the 4 and the 90 are missing from the file.
TEST_F(SqliteStoreLock, LockHeldUntilCloseIsReportedLostOnce) {
  auto store = open();
  store->setInt("CurrentLevel", 3);
  LockHolder lock(path);
  store->setInt("CurrentLevel", 4);
  store->setInt("TotalCash", 90);
  store->save();
  EXPECT_EQ(store->getInt("CurrentLevel"), 4);
  store.reset();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[1].find("Settings store \"" + path + "\" lost 2 changes that never reached the file"),
            std::string::npos)
      << reports[1];
  EXPECT_NE(reports[1].find("\"CurrentLevel\", \"TotalCash\""), std::string::npos) << reports[1];
  lock.release();
  EXPECT_EQ(fileValue("CurrentLevel"), "3");
  // The key never had a row, so there is no value at all, where CurrentLevel falls back to its
  // committed 3.
  EXPECT_FALSE(fileValue("TotalCash"));
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("CurrentLevel"), 3) << "the next start reads what the file kept";
  EXPECT_EQ(reports.size(), 2u);
}

// 5 and 6 are still waiting when 7 is written. Whatever order the store catches up in, an older
// value must not land on top of the 7, and the file is read before closing to show it.
TEST_F(SqliteStoreLock, AKeyWrittenAgainAfterTheLockKeepsItsNewestValue) {
  auto store = open();
  {
    LockHolder lock(path);
    store->setInt("PlayerNumValue", 5);
    store->setInt("PlayerNumValue", 6);
  }
  store->setInt("PlayerNumValue", 7);
  EXPECT_EQ(fileValue("PlayerNumValue"), "7");
  store.reset();
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
