// The steering bot on small fixture levels, played on the real game code: it picks the better
// gate, steers around a loose number it cannot beat, and a trap level stays a trap; the choice
// rows it sees are the ones laid out side by side.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/bot_run.h"
#include "tests/support/case_names.h"

namespace {

sim::BotRun play(const std::string& fixture) {
  sim::BotRunOptions options;
  options.levelFile = std::string(NUMBERRUN_TEST_DATA) + "/levels/" + fixture;
  options.seconds = 40;
  return sim::playWithBot(options);
}

struct BotCase {
  const char* fixture;
  const char* outcome;
  int finalNumber;
  int finishBlock;
  const char* designed;
};

class BotPlays : public testing::TestWithParam<BotCase> {};

TEST_P(BotPlays, EndsAsTheRulesSay) {
  const BotCase& c = GetParam();
  sim::BotRun run = play(c.fixture);
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
  EXPECT_EQ(run.outcome, c.outcome);
  EXPECT_EQ(run.finalNumber, c.finalNumber);
  EXPECT_EQ(run.finishBlock, c.finishBlock);
  EXPECT_EQ(run.designed, c.designed);
}

// The number starts at 2. Blocks of 2, 5, 10, 100 after the gates: +9 reaches the third, +2 the
// first. Straight on, the loose 50 is a crash; beside it, the loose 1 after it makes 3. The gap
// is crossed only by the jump pad.
const BotCase kBotCases[] = {
    {"bot_two_gates.json", "complete", 11, 3, "complete"},
    {"bot_larger_loose.json", "complete", 3, 1, "complete"},
    {"bot_trap.json", "fail", 0, 0, "fail"},
    {"bot_jump_gap.json", "complete", 2, 1, "complete"},        // the jump, not the gate into the gap
    {"bot_finish_number.json", "complete", 11, 1, "complete"},  // steered into the finish number off to one side
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BotPlays, testing::ValuesIn(kBotCases),
                         [](const testing::TestParamInfo<BotCase>& i) { return test::caseName(i.param.fixture); });

TEST(BotPlays, SteersByDraggingAndRecordsEachDrag) {
  sim::BotRun run = play("bot_two_gates.json");
  ASSERT_FALSE(run.path.empty());
  EXPECT_NEAR(run.path.front().x, 4, 0.5) << "sent to the +9 gate's lane";
  EXPECT_GT(run.path.front().dx, 0) << "a drag to the right";
}

struct ChoiceCase {
  const char* fixture;
  std::vector<float> lanes;  // of the one choice row; empty: no choice row
};

class ChoiceRows : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceRows, AreTheRowsWithDifferentLanes) {
  sim::BotRun run = play(GetParam().fixture);
  if (GetParam().lanes.empty()) {
    EXPECT_TRUE(run.choices.empty());
    return;
  }
  ASSERT_EQ(run.choices.size(), 1u);
  ASSERT_EQ(run.choices[0].lanes.size(), GetParam().lanes.size());
  for (size_t i = 0; i < GetParam().lanes.size(); ++i) EXPECT_FLOAT_EQ(run.choices[0].lanes[i], GetParam().lanes[i]);
}

const ChoiceCase kChoiceCases[] = {
    {"bot_two_gates.json", {-4, 4}},
    {"bot_same_lanes.json", {}},    // the same gate on both sides is no choice
    {"bot_larger_loose.json", {}},  // one object per row
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ChoiceRows, testing::ValuesIn(kChoiceCases),
                         [](const testing::TestParamInfo<ChoiceCase>& i) { return test::caseName(i.param.fixture); });

}  // namespace
