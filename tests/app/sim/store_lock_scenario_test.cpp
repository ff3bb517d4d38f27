// The scenario tool's "prefs" while another process holds the store's write lock for the whole
// run: it shows what the file holds, and the store's report names the change that was lost.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_files.h"

namespace {

TEST(SimStoreLock, PrefsShowTheFileWhenTheRunCouldNotWriteIt) {
  storetest::TempDir dir;
  const std::string store = dir.path + "/settings.db", errors = dir.path + "/stderr.txt";
  platform::SqliteStore(store, [](const std::string&) {}).setInt("TotalCash", 7);

  storetest::LockHolder lock(store);
  const std::string cmd = std::string(NUMBERRUN_SIM_BINARY) + " --store " + store + " scenario " + NUMBERRUN_TEST_DATA +
                          "/scenarios/write_pref.json 2>" + errors;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  lock.release();

  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  auto doc = nlohmann::json::parse(out);
  EXPECT_EQ(doc["prefs"]["TotalCash"], 7) << "the file still holds 7";
  EXPECT_FALSE(doc["prefs"].contains("Name"));
  const std::string err = storetest::readBytes(errors);
  EXPECT_NE(err.find("lost "), std::string::npos) << err;
  EXPECT_NE(err.find("\"TotalCash\""), std::string::npos) << err;
  EXPECT_EQ(storetest::rawSql(store, "SELECT value FROM settings WHERE key = 'TotalCash'"), "7");
}

}  // namespace
