// `numberrun-sim soak`: a row per run and the summary, the same table for the same seed (so a
// break's seed and run reproduce it), and exit 0 when no run broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/sim_command.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Soak, AShortSoakOnAFreshStoreHasARowPerRunAndNoBreak) {
  test::TempDir dir;
  const std::string args = "soak --runs 12 --seed 1 --breaks " + dir.path + "/breaks";
  const test::Result first = test::runSim(args);
  EXPECT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(first.out.rfind("run  level  outcome", 0), 0u) << first.out;
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 14) << "a header, 12 rows and the summary";
  EXPECT_NE(first.out.find("12 runs, "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find(" 0 with breaks (seed 1)"), std::string::npos) << first.out;
  EXPECT_EQ(test::runSim(args).out, first.out) << "the same seed plays the same runs";
  EXPECT_NE(test::runSim("soak --runs 12 --seed 2 --breaks " + dir.path + "/breaks").out, first.out);
}

TEST(Soak, RefusesARunCountOfNone) { EXPECT_EQ(test::runSim("soak --runs 0").code, 2); }

}  // namespace
