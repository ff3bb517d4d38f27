// A scenario's level that cannot be built is refused with the reason, never replaced by the
// stored level; the command line exits 2 with the reason on standard error.
#include <gtest/gtest.h>

#include <fstream>

#include "app/sim/scenario.h"
#include "tests/support/sim_command.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

// Gives scenarios a level that cannot be built and expects a refusal, first through parseScenario
// and runScenario, which must throw a ScenarioError, then through the command line. The level is
// held as json, so one field can carry a path, a list or an inline document.
struct RefusedLevel {
  const char* name;
  json level;           // the scenario's "level"
  const char* message;  // the refusal after "s.json: level: "
};

// The last entry's braces hold pairs that start with a string, which the JSON library turns into
// an object, so it is an inline level document.
const RefusedLevel kRefused[] = {
    {"missing file", "no/such/level.json", "cannot read the level file \"no/such/level.json\""},
    {"not JSON", std::string(NUMBERRUN_TEST_DATA) + "/levels/track_broken.json",
     "track_broken.json: not a level file: not valid JSON"},
    {"inline list", json::array({1}), "must be a level index, a level file path or a level document"},
    {"root template missing",
     {{"template", "Levle"}, {"name", "L"}},
     "<inline level>: template \"Levle\": cannot read prefabs/Levle.json"},
};

TEST(LevelOption, ALevelThatDoesNotLoadRefusesTheScenario) {
  for (const RefusedLevel& c : kRefused) {
    // A new host for each case keeps a refused level from affecting the next one.
    sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
    json doc = {{"level", c.level}, {"until", {{"seconds", 1}}}};
    try {
      sim::runScenario(sim::parseScenario(doc.dump(), "s.json", host), host, 1.0 / 60.0);
      ADD_FAILURE() << c.name << ": the scenario ran";
    } catch (const sim::ScenarioError& e) {
      // The prefix ties the refusal to the scenario and its field; the reason may stand anywhere
      // after it.
      std::string what = e.what();
      EXPECT_EQ(what.rfind("s.json: level: ", 0), 0u) << c.name << ": " << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
    }
  }
}

TEST(LevelOption, CommandLineExitsTwoWithTheReason) {
  test::TempDir dir;
  const std::string level = dir.path + "/L.json", scenario = dir.path + "/s.json";
  std::ofstream(level) << R"({"template": "Levle", "name": "L"})";
  std::ofstream(scenario) << json({{"level", level}, {"until", {{"seconds", 1}}}}).dump();
  test::Result r = test::runSim("scenario " + scenario);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find(scenario + ": level: " + level + ": template \"Levle\": cannot read prefabs/Levle.json"),
            std::string::npos)
      << r.out;
  // A refused scenario must print no result, so that a caller cannot take it for a run that was
  // played.
  EXPECT_EQ(r.out.find("\"outcome\""), std::string::npos) << r.out;
}

}  // namespace
