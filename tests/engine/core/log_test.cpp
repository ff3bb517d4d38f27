#include "engine/log.h"

#include <gtest/gtest.h>

namespace {

// A long session keeps the latest lines and counts every line it was given.
TEST(Console, KeepsTheLatestLinesOfALongSession) {
  engine::Log log;
  log.setKept(3);
  for (int i = 0; i < 20; ++i) log.info("line " + std::to_string(i));
  EXPECT_EQ(log.written(), 20u);
  ASSERT_GE(log.lines().size(), 3u);
  EXPECT_LT(log.lines().size(), 6u);
  EXPECT_EQ(log.lines().back().text, "line 19");
  size_t first = log.written() - log.lines().size();
  EXPECT_EQ(log.lines().front().text, "line " + std::to_string(first)) << "the kept lines are the latest, in order";

  log.clear();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(log.written(), 20u);
  log.error("after");
  EXPECT_EQ(log.written(), 21u);
  EXPECT_TRUE(log.contains("after"));
}

}  // namespace
