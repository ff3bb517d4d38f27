// Levels 13 to 24 and the extra levels played along the lines they were designed around, from
// the scenario files in tests/data/scenarios/lines/: the good line (the best lane at every row)
// completes and ends at or above the level's top finish block, step or finish-number entry (a
// clash or a hole track only asks that it gets there); the careless line (always the gate, the
// bigger sign, the tempting lane) fails.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario_files.h"

namespace {

struct Line {
  const char* file;
  const char* outcome;
  int atLeast;  // the number a good line keeps to the end; 0 for a careless line
};

void PrintTo(const Line& l, std::ostream* os) { *os << l.file; }

const Line kLines[] = {
    {"level13_good", "complete", 130},  {"level13_careless", "fail", 0},       {"level14_good", "complete", 96},
    {"level14_careless", "fail", 0},    {"level14_left", "fail", 0},           {"level15_good", "complete", 220},
    {"level15_careless", "fail", 0},    {"level16_good", "complete", 1},       {"level16_careless", "fail", 0},
    {"level17_good", "complete", 1},    {"level17_careless", "fail", 0},       {"level18_good", "complete", 2001},
    {"level18_careless", "fail", 0},    {"level19_good", "complete", 380},     {"level19_careless", "fail", 0},
    {"level20_good", "complete", 221},  {"level20_careless", "fail", 0},       {"level21_good", "complete", 1500},
    {"level21_careless", "fail", 0},    {"level22_good", "complete", 1},       {"level22_careless", "fail", 0},
    {"level23_good", "complete", 1},    {"level23_careless", "fail", 0},       {"level24_good", "complete", 1400},
    {"level24_careless", "fail", 0},    {"trappluslane_good", "complete", 20}, {"trappluslane_greedy", "fail", 0},
    {"speedrun_good", "complete", 900}, {"speedrun_careless", "fail", 0},      {"longhaul_good", "complete", 1201},
    {"longhaul_careless", "fail", 0},
};

class DesignedLine : public testing::TestWithParam<Line> {};

TEST_P(DesignedLine, EndsAsDesigned) {
  const Line& l = GetParam();
  test::ScenarioFileRun run = test::runScenarioFile(std::string("scenarios/lines/") + l.file + ".json");
  EXPECT_EQ(run.out["outcome"], l.outcome);
  if (l.atLeast > 0) {
    EXPECT_GE(run.out["dump"]["Number.number"].get<int>(), l.atLeast) << "short of the top of the finish";
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, DesignedLine, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<Line>& i) { return std::string(i.param.file); });

}  // namespace
