// What the SQLite backend adds to the shared contract: durability, recovery
// from damaged files and the in-memory fallback.
#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json_text.h"
#include "tests/platform/store/store_files.h"

namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;
using storetest::rawSql;
using storetest::readBytes;
using storetest::TempDir;
using storetest::writeBytes;

class SqliteStoreTest : public ::testing::Test {
 protected:
  // The reporter keeps a reference to the list, so the list must outlive the store. The fixture's
  // own reports does, as the tests hold their stores in local variables.
  std::unique_ptr<SqliteStore> open(std::vector<std::string>& into) {
    return std::make_unique<SqliteStore>(path, [&into](const std::string& m) { into.push_back(m); });
  }
  std::unique_ptr<SqliteStore> open() { return open(reports); }

  TempDir dir;
  std::string path = dir.path + "/settings.db";
  std::vector<std::string> reports;
};

// Neither nested nor deeper exists yet, so opening has to make both. WAL mode is recorded in the
// database file, which is why a second connection can read it back.
TEST_F(SqliteStoreTest, CreatesFoldersAndWritesThroughToTheDatabaseAtOnce) {
  path = dir.path + "/nested/deeper/settings.db";
  auto store = open();
  ASSERT_TRUE(store->isPersistent());
  store->setInt("coins", 250);
  store->setString("name", "runner");

  // Another connection sees the rows while the store is still open.
  EXPECT_EQ(rawSql(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(rawSql(path, "SELECT kind || ':' || value FROM settings WHERE key = 'coins'"), "int:250");
  EXPECT_EQ(rawSql(path, "SELECT count(*) FROM settings"), "2");
  EXPECT_TRUE(reports.empty());
}

TEST_F(SqliteStoreTest, SetSurvivesSigkillRightAfterIt) {
  // The unnamed store is destroyed at the end of this statement, so no SQLite connection is open
  // across the fork; SQLite does not allow one to be carried into a child process.
  open()->setInt("count", 1);  // the child must overwrite, not just add

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The child leaves only through _exit or the signal, so it never runs the parent's test
  // teardown. Exit code 3 means the store reported a problem, 4 that the kill did not work. Either
  // fails the WIFSIGNALED check, where code 3 shows as status 768 (3 * 256).
  if (child == 0) {
    // No save() and no destructor: the process dies straight after the last set.
    SqliteStore store(path, [](const std::string&) { _exit(3); });
    store.setInt("count", 2);
    store.setFloat("ratio", 1.3f);
    store.setString("name", "after");
    // SIGKILL cannot be caught, so nothing is flushed on the way out. What the process had already
    // handed to the system survives it; this covers a killed process, not a power cut.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  auto store = open();
  EXPECT_EQ(store->getInt("count"), 2);
  EXPECT_EQ(store->getFloat("ratio"), 1.3f);
  EXPECT_EQ(store->getString("name"), "after");
  EXPECT_TRUE(reports.empty());
}

// In WAL mode a committed row can sit in the -wal file beside the database. The copy takes only
// the main file, so it holds the rows only if save() has moved them there.
TEST_F(SqliteStoreTest, SaveCheckpointsEverythingIntoTheMainFile) {
  auto store = open();
  store->setInt("level", 9);
  store->setFloat("volume", 0.8f);
  store->save();

  // A copy of the main file alone, made while the store is open, must hold the data.
  const std::string copy = dir.path + "/copy.db";
  writeBytes(copy, readBytes(path));
  std::vector<std::string> copyReports;
  SqliteStore fromCopy(copy, [&](const std::string& m) { copyReports.push_back(m); });
  EXPECT_EQ(fromCopy.getInt("level"), 9);
  EXPECT_EQ(fromCopy.getFloat("volume"), 0.8f);
  EXPECT_TRUE(copyReports.empty());
  EXPECT_TRUE(reports.empty());
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// Each case builds a bad file, opens a store on it, and expects one report, an exact copy beside
// it and a fresh store that works and opens again without a further message.
TEST_F(SqliteStoreTest, DamagedFileIsReportedOnceKeptAsideAndReplaced) {
  // Turns SQL text into a function that runs it on the case's file. Only the pointer is captured,
  // which is enough for string literals.
  const auto table = [](const char* sql) { return [sql](const std::string& p) { rawSql(p, sql); }; };
  const std::vector<DamageCase> cases{
      {"garbage bytes", [](const std::string& p) { writeBytes(p, std::string(5000, '\x5a').append("no db")); }},
      {"garbage with a stray wal",
       [](const std::string& p) {
         // A real database starts with "SQLite format 3", so this one is nearly right but not a
         // database, and its -wal belongs to nothing.
         writeBytes(p, "SQLite format 2\nnope");
         writeBytes(p + "-wal", "stray wal bytes");
       }},
      {"truncated database",
       [](const std::string& p) {
         {
           SqliteStore full(p, [](const std::string&) {});
           // 300 values of 100 bytes come to 30,000 bytes, far more than one page, so cutting the
           // file in half removes whole pages while the header at the start stays valid.
           for (int i = 0; i < 300; ++i) full.setString("key" + std::to_string(i), std::string(100, 'v'));
         }
         const std::string bytes = readBytes(p);
         writeBytes(p, bytes.substr(0, bytes.size() / 2));
       }},
      {"wrong table layout", table("CREATE TABLE settings(id INTEGER PRIMARY KEY, name TEXT);"
                                   "INSERT INTO settings(name) VALUES('x');")},
      {"unknown kind", table("CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                             "INSERT INTO settings VALUES('a', 'bool', 1);")},
      {"value of another kind", table("CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                                      "INSERT INTO settings VALUES('a', 'int', 'text');")},
      {"float beyond the float range", table("CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                                             "INSERT INTO settings VALUES('a', 'float', 1e300);")},
      // Schema the store never creates: it could change rows behind the game's back.
      {"a trigger that deletes the ad removal",
       table("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
             "CREATE TRIGGER lose AFTER INSERT ON settings WHEN NEW.key = 'ADS_KEY' "
             "BEGIN DELETE FROM settings WHERE key = 'ADS_KEY'; END;")},
      {"a view", table("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                       "CREATE VIEW v AS SELECT key FROM settings;")},
      {"another table", table("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                              "CREATE TABLE extra(x);")},
      {"bad row still in the wal",
       [](const std::string& p) {
         // In WAL mode new rows go to the -wal file first, so the main file alone may not show the
         // bad value. The copy therefore needs its -wal as well.
         rawSql(p,
                "PRAGMA journal_mode=WAL;"
                "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                "INSERT INTO settings VALUES('a', 'float', 'text');",
                true);
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case: a .damaged copy left by the one before would push the next copy to a
    // numbered name and break the path expected below.
    TempDir caseDir;
    path = caseDir.path + "/settings.db";
    reports.clear();
    c.make(path);
    // Taken before the store opens, since opening replaces the file and leaves nothing to compare
    // the copy with.
    const std::string original = readBytes(path);
    const bool hadWal = fs::exists(path + "-wal");
    const std::string originalWal = readBytes(path + "-wal");

    auto store = open();
    ASSERT_EQ(reports.size(), 1u);
    const std::string copy = path + ".damaged";
    EXPECT_NE(reports[0].find("Settings store \"" + path + "\" is damaged ("), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("kept a copy at \"" + copy + "\" and started a fresh store."), std::string::npos)
        << reports[0];
    EXPECT_EQ(readBytes(copy), original);
    if (hadWal) {
      EXPECT_FALSE(originalWal.empty());
      EXPECT_EQ(readBytes(copy + "-wal"), originalWal);
    }

    ASSERT_TRUE(store->isPersistent());
    // Several of the bad files hold a row with this key; none of it may reach the fresh store.
    EXPECT_FALSE(store->hasKey("a"));
    store->setInt("a", 5);
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("a"), 5);
    // Still the one report from the first opening, so the replacement file passes the store's own
    // checks.
    EXPECT_EQ(reports.size(), 1u);
    reopened.reset();
  }
}

// Another program (or an older build) may leave bytes that are not UTF-8 in a string or a key.
TEST_F(SqliteStoreTest, TextThatIsNotUtf8ReadsBackByteForByteAndWritesOutReplaced) {
  // 41 is "A", and neither FF nor 80 can start a UTF-8 character. C3 opens a two-byte character,
  // but 28 is a plain "(" and cannot finish it. The casts let SQLite hold these bytes as text.
  rawSql(path,
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
         "INSERT INTO settings VALUES('Name', 'string', CAST(X'41FF80' AS TEXT));"
         "INSERT INTO settings VALUES(CAST(X'C328' AS TEXT), 'int', 3);");
  auto store = open();
  EXPECT_TRUE(reports.empty()) << reports[0];
  EXPECT_EQ(store->getString("Name"), "A\xff\x80");
  EXPECT_EQ(store->getInt("\xc3\x28"), 3);
  const std::string out = engine::writeJson(store->dump());
  // Each bad byte becomes one U+FFFD: two after the "A", and one before the "(", which stays.
  // Comparing parsed values leaves key order and escaping out of it.
  EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse("{\"Name\": \"A\uFFFD\uFFFD\", \"\uFFFD(\": 3}")) << out;
}

// A number is taken if either the database copy or its -wal exists. Here .damaged is used and
// .damaged.1 has only a -wal, so the copy goes to .damaged.2. Using .1 would put a new database
// next to an older copy's -wal.
TEST_F(SqliteStoreTest, DamagedCopyTakesTheFirstFreeNumber) {
  writeBytes(path + ".damaged", "first");
  writeBytes(path + ".damaged.1-wal", "second's wal");
  writeBytes(path, "garbage garbage garbage garbage garbage garbage garbage garbage garbage garbage");
  auto store = open();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("\"" + path + ".damaged.2\""), std::string::npos) << reports[0];
  EXPECT_EQ(readBytes(path + ".damaged.2").substr(0, 7), "garbage");
  EXPECT_EQ(readBytes(path + ".damaged"), "first");
  EXPECT_EQ(readBytes(path + ".damaged.1-wal"), "second's wal");
  EXPECT_TRUE(store->isPersistent());
}

TEST_F(SqliteStoreTest, UnusableFolderFallsBackToMemory) {
  // A regular file where a folder should be stops even root.
  writeBytes(dir.path + "/blocker", "not a folder");
  path = dir.path + "/blocker/game/settings.db";
  auto store = open();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("memory"), std::string::npos) << reports[0];
  EXPECT_FALSE(store->isPersistent());

  store->setInt("i", 3);
  store->setFloat("f", 1.3f);
  store->setString("s", "text");
  // The key changes kind from string to int. The newer write replaces the older one, so getString
  // below finds no string and gives its default.
  store->setInt("s", 4);
  store->save();
  EXPECT_EQ(store->getInt("i"), 3);
  EXPECT_EQ(store->getFloat("f"), 1.3f);
  EXPECT_EQ(store->getInt("s"), 4);
  EXPECT_EQ(store->getString("s", "def"), "def");
  // 1.3f widened to a double would print as 1.2999999523162842; the dump has to give the short
  // 1.3.
  EXPECT_EQ(store->dump().dump(), R"({"f":1.3,"i":3,"s":4})");
  // The fallback is reported once, on opening; later writes and save() in memory stay silent.
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SqliteStoreTest, FailingWritesAreReportedOnceAndCaughtUpLater) {
  auto store = open();
  store->setInt("before", 1);
  // Dropped through another connection while the store is open, so the writes that follow fail
  // though the file itself is sound.
  rawSql(path, "DROP TABLE settings");

  store->setInt("a", 1);
  store->setString("b", "kept");
  // The same key again, now as a float. The waiting change must take the new kind along with the
  // new value, or the file would later get the old int.
  store->setFloat("a", 2.5f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("could not save \"a\""), std::string::npos) << reports[0];
  EXPECT_EQ(store->getFloat("a"), 2.5f);
  EXPECT_EQ(store->getString("b"), "kept");

  // Once the database accepts writes again, save() writes what was missed.
  rawSql(path, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
  store->save();
  // Closed first, so the values below are read from the file and not from the memory of the store
  // that missed the writes.
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getFloat("a"), 2.5f);
  EXPECT_EQ(reopened->getString("b"), "kept");
  EXPECT_FALSE(reopened->hasKey("before"));  // went with the dropped table
  EXPECT_EQ(reports.size(), 1u);
}

// The environment belongs to the whole process, so both variables are put back after the test;
// otherwise later tests would see the last case's values.
class DefaultPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"})
      if (const char* v = getenv(name)) saved.emplace_back(name, v);
  }
  // Both are unset first, so a variable that did not exist before the test does not exist after it
  // either.
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  }
  // A null value means unset, which is a different case from set but empty.
  static void set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::vector<std::pair<std::string, std::string>> saved;
};

// XDG_DATA_HOME counts only as an absolute path: unset, empty and "relative/xdg" all go on to
// HOME. An empty HOME counts as none, and then the name becomes part of the file name,
// ./game-settings.db, instead of a folder.
TEST_F(DefaultPathTest, PrefersXdgThenHomeThenWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  for (const Case& c : {
           Case{"/xdg", "/home/u", "/xdg/game/settings.db"},
           Case{nullptr, "/home/u", "/home/u/.local/share/game/settings.db"},
           Case{"", "/home/u", "/home/u/.local/share/game/settings.db"},
           Case{"relative/xdg", "/home/u", "/home/u/.local/share/game/settings.db"},
           Case{nullptr, "", "./game-settings.db"},
           Case{nullptr, nullptr, "./game-settings.db"},
       }) {
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(SqliteStore::defaultPath("game"), c.expected)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
