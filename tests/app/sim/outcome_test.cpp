// The scenario's "outcome" follows the level's real completion (the store's "CurrentLevel" going
// up), not the entry of a finish run-in; a revive that succeeds takes a fail back.
#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

struct OutcomeCase {
  const char* name;
  std::string scenario;  // a document, or a file under tests/data when it ends in ".json"
  const char* outcome;
};

// Starts the run from the menu at 0.1 s, as a tap would.
const char* const kStart = R"("steps": [{"at": 0.1, "call": "GameManager.OnClickMenuBtn"})";

std::string level(int number, const std::string& children, const std::string& moreSteps = "", double until = 8) {
  return R"({"prefs": {"StartGame": 1, "PlayerNumValue": )" + std::to_string(number) +
         R"(}, "level": {"template": "Level", "name": "Case", "children": [)" + children + "]}, " + kStart + moreSteps +
         R"(], "until": {"seconds": )" + std::to_string(until) + "}}";
}

const std::string kObstacles = level(4, R"({"template": "CompleteRunIn", "position": [0, 0, 10]},
    {"template": "FinishObstacle", "position": [0, 0, 20], "override": {"CompleteObstacleValue": {"value": 2}}},
    {"template": "FinishObstacle", "position": [0, 0, 30], "override": {"CompleteObstacleValue": {"value": 100}}})");
const std::string kFinishNumber = R"({"template": "FinishNumber", "position": [0, 0, 20],
    "override": {"GreaterNumberFinish": {"IsLowerNum": true}}})";
const std::string kRunInOnly = level(4, R"({"template": "CompleteRunIn", "position": [0, 0, 10]})", "", 5);
const std::string kCrash =
    R"({"template": "Collectable", "position": [0, 0, 10], "override": {"NumberValue": {"Value": 50}}})";
// The revive panel is up 1.6 s after the crash at about 1.2 s; the video is watched to the end.
const std::string kRevive = level(4, kCrash, R"(, {"at": 4, "call": "TriggerController.OnClickWatchAdRevivePannel"})");
const std::string kReviveClosed = R"({"platform": {"rewarded": "close"}, )" + kRevive.substr(1);
const std::string kFinishNumberWon = level(15, kFinishNumber);
const std::string kFinishNumberLost = level(5, kFinishNumber);

const OutcomeCase kCases[] = {
    {"FinishObstaclesStopTheNumber", kObstacles, "complete"},
    {"FinishNumberBroken", kFinishNumberWon, "complete"},
    {"FinishNumberTooLargeFailsAndReplays", kFinishNumberLost, "fail"},
    {"StairClimbEnds", "scenarios/track_stairs.json", "complete"},
    {"FallOffAndReplay", "scenarios/track_fall.json", "fail"},
    {"CrashIntoALargerCollectable", level(4, kCrash), "fail"},
    {"CrashThenRevived", kRevive, "running"},
    {"CrashThenVideoClosedEarly", kReviveClosed, "fail"},
    {"RunInEnteredButNeverCompleted", kRunInOnly, "running"},
};

class Outcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, FollowsTheLevelsCompletion) {
  const OutcomeCase& c = GetParam();
  const std::string& s = c.scenario;
  test::ScenarioFileRun run = s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0
                                  ? test::runScenarioFile(s)
                                  : test::runScenarioText(s, std::string(c.name) + ".json");
  EXPECT_EQ(run.out["outcome"], c.outcome) << testing::PrintToString(run.out["log"]);
}

INSTANTIATE_TEST_SUITE_P(Cases, Outcome, testing::ValuesIn(kCases), test::ByName());

}  // namespace
