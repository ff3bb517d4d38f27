// README.md's level table is what the solver prints for the shipped levels now; after a level
// changes, scripts/level-table writes the new table in. The solve plays every line of every
// level, so the sanitizer builds, many times slower, leave it out.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/file_assets.h"
#include "tests/support/sim_command.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::string tableIn(const std::string& readme) {
  const std::string start = "<!-- level table: scripts/level-table -->\n", end = "<!-- end of level table -->";
  size_t from = readme.find(start), to = readme.find(end);
  if (from == std::string::npos || to == std::string::npos || to < from) return {};
  from += start.size();
  return readme.substr(from, to - from);
}

TEST(ReadmeLevelTable, IsWhatTheSolverPrintsNow) {
  if (kSanitized) GTEST_SKIP() << "the whole solve is too slow under the sanitizers";
  auto readme = platform::readFile(std::string(NUMBERRUN_TEST_DATA) + "/../../README.md");
  ASSERT_TRUE(readme);
  const std::string table = tableIn(*readme);
  ASSERT_FALSE(table.empty()) << "README.md lacks the level table's markers";
  test::Result r = test::runSim("levels --solve --markdown");
  EXPECT_EQ(r.out, table) << "README.md's level table is out of date: run scripts/level-table";
}

}  // namespace
