// `numberrun-sim check`: every problem of a level file as one line naming the file, the object
// and the field, found without playing; exit 1 on any, 0 when clean.
#include "app/sim/level_file_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/case_names.h"
#include "tests/support/sim_command.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the level file checker in two ways: directly, by writing each case's text to a temporary
// file and comparing the returned problem lines, and through the command, by its exit code and
// printed summary. A case with no problems must give an empty list. The expected texts leave out
// the file name, since the temporary path is known only at run time and the test puts it in front.
struct CheckCase {
  const char* name;
  const char* level;                  // the file's text
  std::vector<std::string> problems;  // each after "<file>: "
};

// Objects are named by their path below "Levels". A child whose template is missing is reported
// under its parent, "Levels/L", and a missing root template under no object at all.
const CheckCase kCases[] = {
    {"clean level", R"({"template": "Level", "name": "L", "children": [{"template": "Gate", "name": "G"}]})", {}},
    {"unknown object kind",
     R"({"template": "Level", "name": "L", "children": [{"name": "G", "components": [{"type": "Gaet"}]}]})",
     {"object \"Levels/L/G\": unknown component type \"Gaet\""}},
    {"wrong field type",
     R"({"template": "Level", "name": "L", "children": [{"template": "Gate", "name": "G", "override": {"GateController": {"Value": "3"}}}]})",
     {"object \"Levels/L/G\": GateController.Value: expected an integer, got \"3\""}},
    {"missing template",
     R"({"template": "Level", "name": "L", "children": [{"template": "Gaet", "name": "G"}]})",
     {"object \"Levels/L\": template \"Gaet\": cannot read prefabs/Gaet.json"}},
    {"dangling reference",
     R"({"template": "Level", "name": "L", "override": {"LevelManager": {"LastPos": "Levels/L/End"}}})",
     {"object \"Levels/L\": LevelManager.LastPos: no object at \"Levels/L/End\""}},
    {"level that starts active",
     R"({"template": "Level", "name": "L", "active": true})",
     {"object \"Levels/L\": active: the level starts switched on; give it \"active\": false (the game switches on the "
      "level "
      "it plays)"}},
    {"missing root template",
     R"({"template": "Levle", "name": "L"})",
     {"template \"Levle\": cannot read prefabs/Levle.json"}},
    {"not JSON", R"({"template": "Level",)", {"not a level file: not valid JSON"}},
};

struct LevelFileCheck : testing::TestWithParam<CheckCase> {};

TEST_P(LevelFileCheck, NamesFileObjectAndField) {
  test::TempDir dir;
  const std::string file = dir.path + "/L.json";
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // the checker opens it.
  std::ofstream(file) << GetParam().level;
  std::vector<std::string> found = sim::checkLevelFile(NUMBERRUN_CONTENT_DIR, file);
  // Must be an ASSERT, because the loop below uses positions in found to index the expected
  // problems.
  ASSERT_EQ(found.size(), GetParam().problems.size()) << testing::PrintToString(found);
  // Compares in order and only the start of each line, so a message may carry more detail at its
  // end.
  for (size_t i = 0; i < found.size(); ++i)
    EXPECT_EQ(found[i].rfind(file + ": " + GetParam().problems[i], 0), 0u) << found[i];
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelFileCheck, testing::ValuesIn(kCases), test::ByName());

TEST(LevelFileCheckCommand, ShippedLevelsAreCleanAndABrokenOneInAFolderFailsTheCheck) {
  test::Result shipped = test::runSim(std::string("check ") + NUMBERRUN_CONTENT_DIR + "/levels");
  EXPECT_EQ(shipped.code, 0) << shipped.out;
  EXPECT_NE(shipped.out.find("no problems"), std::string::npos) << shipped.out;

  test::TempDir dir;
  std::ofstream(dir.path + "/Good.json") << R"({"template": "Level", "name": "Good"})";
  std::ofstream(dir.path + "/Trap.json") << R"({"template": "Level", "name": "Trap", "children": [
    {"template": "Gate", "name": "G", "override": {"GateController": {"Value": 2, "IsRed": true}}}]})";
  // Mixes a folder with a path that does not exist. The missing path must not stop the check, as
  // the problem in Trap.json is expected too.
  test::Result r = test::runSim("check " + dir.path + " " + dir.path + "/Gone.json");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find(dir.path + "/Gone.json: no such level file or folder\n"), std::string::npos) << r.out;
  EXPECT_NE(
      r.out.find(dir.path + "/Trap.json: object \"Levels/Trap/G\": GateController.IsGreen: true while IsRed is true"),
      std::string::npos)
      << r.out;
  // A file without problems is not mentioned, even though it is counted in the summary.
  EXPECT_EQ(r.out.find("Good.json"), std::string::npos) << r.out;
  // Good.json and Trap.json are the 2 files. Gone.json is not counted as checked but adds one
  // problem, and the gate that is both red and green adds the other.
  EXPECT_NE(r.out.find("2 level files checked, 2 problems"), std::string::npos) << r.out;
}

}  // namespace
