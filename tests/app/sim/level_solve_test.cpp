// The solver on fixture levels: the sequences it plays, its figures, the flags it raises, and a
// best line written as a scenario that plays the same run again.
#include "app/sim/level_solve.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

// Solves small fixture levels and compares the figures and flags with a table, then replays the
// best line as a scenario to confirm that the solver and a normal run agree. The sequence
// generator is tested separately, without a level.
const std::string kFixtures = std::string(NUMBERRUN_TEST_DATA) + "/levels/";

// One entry goes in, so the front of the result is its solution.
sim::LevelSolve solve(const std::string& fixture) {
  sim::SolveOptions options;
  options.jobs = 2;
  options.seconds = 40;
  std::vector<sim::LevelSolve> out = sim::solveEntries({{fixture, 0, kFixtures + fixture, true}}, options);
  return out.front();
}

// The rows offer 2, 3 and 2 lanes, so 2 * 3 * 2 = 12 sequences exist. A bound of 12 returns them
// all and a bound of 5 a sample; the sets show that none repeats.
TEST(ChoiceSequences, AreEverySequenceUpToTheBoundAndADistinctSampleBeyond) {
  std::vector<bot::ChoiceRow> rows(3);
  rows[0].lanes = {-2.5f, 2.5f};
  rows[1].lanes = {-5, 0, 5};
  rows[2].lanes = {-2.5f, 2.5f};
  auto all = sim::choiceSequences(rows, 12, 1);
  EXPECT_EQ(all.size(), 12u);
  EXPECT_EQ(std::set<std::vector<int>>(all.begin(), all.end()).size(), 12u);
  auto sample = sim::choiceSequences(rows, 5, 7);
  EXPECT_EQ(sample.size(), 5u);
  EXPECT_EQ(std::set<std::vector<int>>(sample.begin(), sample.end()).size(), 5u);
  EXPECT_EQ(sample, sim::choiceSequences(rows, 5, 7)) << "the same seed, the same sample";
  // The result is one empty sequence, not an empty list, so a level without choices still has a
  // line to play.
  EXPECT_EQ(sim::choiceSequences({}, 4096, 1), std::vector<std::vector<int>>{{}}) << "no choice: the one line";
}

struct SolveCase {
  const char* fixture;
  int choicePoints;
  size_t completed;
  int lowest, highest;  // -1: none completed
  int bestBlock;
  std::vector<std::string> flags;
};

class Solver : public testing::TestWithParam<SolveCase> {};

TEST_P(Solver, FiguresAndFlags) {
  const SolveCase& c = GetParam();
  sim::LevelSolve l = solve(c.fixture);
  EXPECT_EQ(l.choicePoints, c.choicePoints);
  EXPECT_EQ(l.completed, c.completed);
  // The optional is empty when no line completes the level, and -1 stands for that in the table.
  EXPECT_EQ(l.lowest.value_or(-1), c.lowest);
  EXPECT_EQ(l.highest.value_or(-1), c.highest);
  // Block 0 comes with the "does not reach the first finish block" flag, except for bot_trap.json,
  // which is meant to fail and raises none.
  EXPECT_EQ(l.bestBlock, c.bestBlock);
  EXPECT_EQ(sim::solveFlags(l), c.flags);
}

// The number starts at 2.
const SolveCase kSolveCases[] = {
    {"bot_two_gates.json", 1, 2, 4, 11, 3, {}},
    {"bot_same_lanes.json", 0, 1, 5, 5, 1, {"every line completes it and no choice matters"}},
    {"solve_dead_end.json",
     1,
     0,
     -1,
     -1,
     0,
     {"no line completes it", "its best line does not reach the first finish block"}},
    {"solve_short.json", 1, 2, 3, 4, 0, {"its best line does not reach the first finish block"}},
    {"bot_trap.json", 0, 0, -1, -1, 0, {}},  // designed to fail
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Solver, testing::ValuesIn(kSolveCases),
                         [](const testing::TestParamInfo<SolveCase>& i) { return test::caseName(i.param.fixture); });

TEST(Solver, WritesTheBestLineAsAScenarioThatPlaysItAgain) {
  sim::LevelSolve l = solve("bot_two_gates.json");
  nlohmann::json doc = sim::bestLineScenario(l);
  test::ScenarioFileRun replay = test::runScenarioText(doc.dump(), "best line");
  EXPECT_EQ(replay.out["outcome"], "complete");
  // 11 is the highest number the table expects for this fixture, so the replay must match the best
  // line, not the one that ends at 4.
  EXPECT_EQ(replay.out["dump"]["Number.number"], 11);
}

}  // namespace
