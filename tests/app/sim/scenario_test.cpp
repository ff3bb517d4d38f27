/*
 * Plays short JSON scenarios through sim::parseScenario and sim::runScenario and checks the JSON
 * report they give; later tests run the simulator command and check its exit code and output.
 * In-process tests mostly go through run(), and those that need other content build their own
 * GameHost. Command tests hand state from one run to the next only through a store file, in a temp
 * directory whose name holds the process id so that test processes running at once stay apart.
 * Refused input is checked at both levels: a table of bad scenarios expects a ScenarioError, and
 * the command must exit with 2 and put the file's path before the message.
 */
#include "app/sim/scenario.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/assets/file_assets.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/case_names.h"
#include "tests/support/sim_command.h"

namespace {

// Each call builds its own GameHost, so one scenario's changes are not in the next one's host. The
// expected times in these tests count on the 1/60 s step, and the messages in kBadScenarios begin
// with the default file name, so changing either breaks them. A ScenarioError from parsing or
// running goes through to the caller.
nlohmann::json run(const std::string& text, const std::string& file = "test.json") {
  sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  return sim::runScenario(sim::parseScenario(text, file, host), host, 1.0 / 60.0);
}

TEST(Scenario, SplashFillsTheBarAndOpensTheNextSceneAtThreeSeconds) {
  // Half of the three seconds must give half a bar. One frame is worth about 0.0056 of it (1/60
  // over 3), so the 1e-3 tolerance also catches a fill that is a single frame off.
  nlohmann::json half = run(R"({"scene": "Splash", "until": {"seconds": 1.5},
                                 "dump": ["SplashScene.ProgressBar.fillAmount"]})");
  EXPECT_NEAR(half["dump"]["SplashScene.ProgressBar.fillAmount"].get<double>(), 0.5, 1e-3);
  EXPECT_EQ(half["sceneLoads"].size(), 1u);

  // Ending at the reload keeps the count at two: left to run for the 10 s, the start-up chain
  // would go on to load more scenes. The seconds are only the upper limit if no load comes.
  nlohmann::json later = run(R"({"scene": 0, "until": {"seconds": 10, "or": "sceneReload"}})");
  ASSERT_EQ(later["sceneLoads"].size(), 2u) << later.dump(2);
  EXPECT_EQ(later["sceneLoads"][1]["buildIndex"], 1);
  // The splash starts its three seconds from a delayed call made on load, which runs at the first
  // frame's tick.
  EXPECT_NEAR(later["sceneLoads"][1]["time"].get<double>(), 3.0 + 1.0 / 60.0, 1e-6);
}

TEST(Scenario, StartUpChainReachesTheGameplayScene) {
  // A first launch waits for the consent form (a quarter second when nobody taps it); a later
  // one, with the form completed, passes the start-up step at once.
  struct Launch {
    // JSON text of an object, pasted into the scenario as it stands.
    const char* prefs;
    // Game time in seconds of the fourth scene load. The two values are 0.3 apart and the
    // tolerance is 0.05, so neither launch can pass with the other's timing.
    double gameplayAt;
  };
  for (const Launch& l : {Launch{"{}", 6.3}, Launch{R"({"GoogleAppTracking": 1})", 6.0}}) {
    // The text ends inside the outer object, so the last "}" closes the scenario and not the
    // prefs, which bring their own braces.
    nlohmann::json out = run(std::string(R"({"scene": "Splash", "until": {"seconds": 7}, "prefs": )") + l.prefs + "}");
    std::vector<std::string> names;
    for (auto& s : out["sceneLoads"]) names.push_back(s["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Splash", "Startup", "Loader", "Gameplay"})) << l.prefs;
    EXPECT_NEAR(out["sceneLoads"][3]["time"].get<double>(), l.gameplayAt, 0.05) << l.prefs;
  }
}

// The steps cover three outcomes: a pref that reaches the store, a set whose target is not in the
// Splash scene, and a set that changes a live field.
TEST(Scenario, PrefsStepsAndSetsReachTheStoreAndFields) {
  nlohmann::json out = run(R"({"scene": "Splash", "prefs": {"CurrentLevel": 2, "CurrentIncome": 1.0},
    "steps": [{"at": 0.5, "prefs": {"TotalCash": 7}}, {"at": 0.5, "set": {"LoadSceneManager.delay": 1}},
              {"at": 1.0, "set": {"SplashScene.ProgressBar.fillAmount": 0.1}}],
    "until": {"seconds": 1.0}, "dump": ["SplashScene.ProgressBar.fillAmount"]})");
  EXPECT_EQ(out["prefs"]["CurrentLevel"], 2);
  // Written as 1.0, the value has to stay a float on its way through the store; a whole-number 1
  // here would mean that its type was lost.
  EXPECT_TRUE(out["prefs"]["CurrentIncome"].is_number_float());
  EXPECT_EQ(out["prefs"]["TotalCash"], 7);
  // The step at 1.0 s falls on the very end of the run and must still take effect. The splash's
  // own fill would be near 1/3 by then, so 0.1 can only come from the set.
  EXPECT_NEAR(out["dump"]["SplashScene.ProgressBar.fillAmount"].get<double>(), 0.1, 1e-6);
  bool noted = false;
  // Steps are numbered from 0, so steps[1] is the LoadSceneManager set, the second of the two at
  // 0.5 s.
  for (auto& l : out["log"]) noted |= l.get<std::string>().find("steps[1]") != std::string::npos;
  EXPECT_TRUE(noted) << "a set with nothing to set is noted in the log: " << out["log"].dump();
}

TEST(Scenario, TapsClickButtonsByPathAndNoteWhatCouldNotBeTapped) {
  // Uses the test data's own content, whose canvas has the Hide button, instead of the shipped
  // content that run() loads.
  sim::GameHost host({std::string(NUMBERRUN_TEST_DATA) + "/content", "", 1, nullptr});
  // The order of the taps matters: the first one hides the button, which is why the same path
  // can't be tapped 0.1 s later. The third names an object that does not exist. Neither failed tap
  // may end the run.
  nlohmann::json out = sim::runScenario(
      sim::parseScenario(R"({"steps": [{"at": 0.1, "tap": "Canvas/Hide"}, {"at": 0.2, "tap": "Canvas/Hide"},
                                       {"at": 0.3, "tap": "Canvas/Nowhere"}],
                             "until": {"seconds": 0.5}, "dump": ["SplashScene.ProgressBar"]})",
                         "taps.json", host),
      host, 1.0 / 60.0);
  EXPECT_EQ(out["dump"]["SplashScene.ProgressBar"]["active"], false);
  int notes = 0;
  for (auto& l : out["log"]) {
    std::string line = l.get<std::string>();
    // Adds one for a line that names either step, so the total of 2 stands for one note per failed
    // tap. The successful steps[0] is not counted.
    notes += line.find("steps[1]") != std::string::npos || line.find("steps[2]") != std::string::npos;
  }
  EXPECT_EQ(notes, 2) << "the hidden button and the missing object are noted: " << out["log"].dump();
}

struct BadScenario {
  const char* name;
  const char* text;
  // Only the start of the expected error text. A row can stop before wording that comes from the
  // JSON parser.
  const char* message;
};

// Many numbers are picked to look valid if cut to 32 bits: 4294967297 would become 1 frame,
// 4294967298 level 2, 4294967296 scene 0, and -2147483649 would turn into 2147483647. 1e39 fits a
// double but not a float, whose limit is about 3.4e38. Columns count from 1: in NotJson the text
// has 10 characters, so its missing value is reported at column 11. ArgsNestedTooDeep never closes
// its brackets, so the depth has to be refused while the text is still being read.
const BadScenario kBadScenarios[] = {
    {"NotJson", "{\"scene\": ", "test.json: not valid JSON: parse error at line 1, column 11"},
    {"UnknownTopLevelKey", R"({"scnee": "Splash"})", "test.json: unknown key \"scnee\""},
    {"UnknownStepKey", R"({"steps": [{"at": 1, "cal": "SplashScene.LoadScene"}]})",
     "test.json: steps[0]: unknown key \"cal\""},
    {"UnknownOperation", R"({"steps": [{"at": 1, "call": "SplashScene.Load"}]})",
     "test.json: steps[0].call: unknown operation \"SplashScene.Load\""},
    {"UnknownComponentType", R"({"steps": [{"at": 1, "call": "Nobody.Load"}]})",
     "test.json: steps[0].call: unknown operation \"Nobody.Load\""},
    {"UnknownSetField", R"({"steps": [{"at": 0}, {"at": 1, "set": {"SplashScene.Bar": 1}}]})",
     "test.json: steps[1].set: unknown field \"SplashScene.Bar\" (SplashScene has no field \"Bar\")"},
    {"UnknownDumpField", R"({"dump": ["LoadSceneManager.sceneNam"]})",
     "test.json: dump[0]: unknown field \"LoadSceneManager.sceneNam\" (LoadSceneManager has no field \"sceneNam\")"},
    {"UnknownFieldAfterAReference",
     R"({"scene": "Splash", "until": {"seconds": 0}, "dump": ["SplashScene.ProgressBar.fill"]})",
     "test.json: dump[0]: Image has no field \"fill\""},
    {"StepWithoutATime", R"({"steps": [{"call": "SplashScene.LoadScene"}]})",
     "test.json: steps[0].at: every step needs a game time"},
    {"UnknownUntilKey", R"({"until": {"frames": 3}})", "test.json: until: unknown key \"frames\""},
    {"SceneNotInTheBuildList", R"({"scene": "Nowhere"})", "test.json: scene: no scene \"Nowhere\" in the build list"},
    {"UnknownPlatformOption", R"({"platform": {"weather": 1}})",
     "test.json: platform: unknown platform option \"weather\""},
    {"DragOverNoFrames", R"({"steps": [{"at": 1, "drag": {"dx": 300, "frames": 0}}]})",
     "test.json: steps[0].drag.frames: must be a whole number of frames, 1 or more"},
    {"DragFramesBeyond32Bits", R"({"steps": [{"at": 1, "drag": {"frames": 4294967297}}]})",
     "test.json: steps[0].drag.frames: 4294967297 is out of range (-2147483648 to 2147483647)"},
    {"DragFramesFractional", R"({"steps": [{"at": 1, "drag": {"frames": 2.5}}]})",
     "test.json: steps[0].drag.frames: must be a whole number of frames, 1 or more, got 2.5"},
    {"DragDxBeyondFloat", R"({"steps": [{"at": 1, "drag": {"dx": 1e300}}]})",
     "test.json: steps[0].drag.dx: 1e+300 is out of range for a float"},
    {"PrefOverflowingADouble", "{\"prefs\": {\"TotalCash\": 1e400}}",
     "test.json: not valid JSON: number overflow parsing '1e400' at line 1, column 29"},
    {"StepTimeOverflowingADouble", R"({"steps": [{"at": 1e400}]})",
     "test.json: not valid JSON: number overflow parsing '1e400'"},
    {"PrefNotUtf8", "{\"prefs\": {\"Name\": \"\xff\"}}", "test.json: not valid JSON: parse error at line 1, column 21"},
    {"PrefBeyondIntRange", R"({"prefs": {"TotalCash": 4294967296}})",
     "test.json: prefs: settings key \"TotalCash\": integer out of range"},
    {"PrefBelowIntRange", R"({"prefs": {"TotalCash": -2147483649}})",
     "test.json: prefs: settings key \"TotalCash\": integer out of range"},
    {"PrefBeyondFloatRange", R"({"prefs": {"CurrentIncome": 1e39}})",
     "test.json: prefs: settings key \"CurrentIncome\": number out of float range"},
    {"StepPrefBeyondIntRange", R"({"steps": [{"at": 1, "prefs": {"TotalCash": 18446744073709551615}}]})",
     "test.json: steps[0].prefs: settings key \"TotalCash\": integer out of range"},
    {"SceneIndexBeyond32Bits", R"({"scene": 4294967296})", "test.json: scene: 4294967296 is out of range"},
    {"NegativeSceneIndex", R"({"scene": -1})", "test.json: scene: must be a build index of 0 or more, got -1"},
    {"LevelIndexBeyond32Bits", R"({"level": 4294967298})", "test.json: level: 4294967298 is out of range"},
    {"NegativeLevelIndex", R"({"level": -1})", "test.json: level: must be a level index of 0 or more, got -1"},
    {"FractionalLevelIndex", R"({"level": 2.5})",
     "test.json: level: must be a level index, a level file path or a level document"},
    {"NegativeUntilSeconds", R"({"until": {"seconds": -1}})",
     "test.json: until.seconds: must be a number of 0 or more"},
    {"ArgsNestedTooDeep",
     "{\"steps\": [{\"at\": 0, \"call\": \"SplashScene.UpdateBar\", \"args\": "
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[}]"
     "}",
     "test.json: arrays and objects nested more than 256 deep"},
};

class ScenarioErrors : public testing::TestWithParam<BadScenario> {};

TEST_P(ScenarioErrors, NameTheFileAndThePlace) {
  try {
    // Parsing and running both happen inside the try, so a row may be refused at either stage. An
    // exception of another type is not caught here and fails the test.
    run(GetParam().text);
    FAIL() << "no error for " << GetParam().text;
  } catch (const sim::ScenarioError& e) {
    // Searching backwards from position 0 can match only at position 0, which makes this a "starts
    // with" check.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().message, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioErrors, testing::ValuesIn(kBadScenarios), test::ByName());

// ---- the command itself, as outside checks use it

using test::Result;
using test::runSim;

// The two runs share nothing but the store path, so what the second one reports must have been
// read from the file the first one left.
TEST(SimCommand, StoreFileCarriesValuesToTheNextProcess) {
  auto dir = std::filesystem::temp_directory_path() / ("nr-sim-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string store = (dir / "settings.db").string();
  std::string data = NUMBERRUN_TEST_DATA;
  Result first = runSim("--store " + store + " scenario " + data + "/scenarios/write_pref.json");
  // Stops here on failure, since output from a failed run need not be JSON and the parse below
  // would throw.
  ASSERT_EQ(first.code, 0) << first.out;
  Result second = runSim("--store " + store + " scenario " + data + "/scenarios/read_only.json");
  ASSERT_EQ(second.code, 0) << second.out;
  auto doc = nlohmann::json::parse(second.out);
  EXPECT_EQ(doc["prefs"]["TotalCash"], 150);
  EXPECT_FLOAT_EQ(doc["prefs"]["CurrentIncome"].get<float>(), 1.0f);
  EXPECT_EQ(doc["prefs"]["Name"], "x");
  std::filesystem::remove_all(dir);
}

TEST(SimCommand, BadScenarioExitsWithTwo) {
  auto dir = std::filesystem::temp_directory_path() / ("nr-bad-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string file = (dir / "bad.json").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the command reads it.
  std::ofstream(file) << R"({"steps": [{"at": 1, "call": "SplashScene.Nope"}]})";
  Result r = runSim("scenario " + file);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find(file + ": steps[0].call: unknown operation \"SplashScene.Nope\""), std::string::npos) << r.out;
  std::filesystem::remove_all(dir);
}

// Values the reader once let through to an abort or a silent wrap: each is refused with exit 2.
TEST(SimCommand, OutOfRangeNumbersExitWithTwoAndNameThePlace) {
  auto dir = std::filesystem::temp_directory_path() / ("nr-range-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Each message starts with ": " because the file's path is put before it in the check below.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"prefs": {"TotalCash": 1e400}})", ": not valid JSON: number overflow parsing '1e400' at line 1"},
      {R"({"prefs": {"TotalCash": 4294967296}})", ": prefs: settings key \"TotalCash\": integer out of range"},
      {R"({"steps": [{"at": 0, "prefs": {"CurrentIncome": 1e300}}]})", ": steps[0].prefs: settings key"},
      {R"({"scene": 4294967296})", ": scene: 4294967296 is out of range"},
  };
  for (const auto& [text, message] : cases) {
    const std::string file = (dir / "range.json").string();
    // Opening the stream empties the file, so nothing of a longer earlier case is left behind a
    // shorter one.
    std::ofstream(file) << text;
    Result r = runSim("scenario " + file);
    EXPECT_EQ(r.code, 2) << text << "\n" << r.out;
    EXPECT_NE(r.out.find(file + message), std::string::npos) << r.out;
  }
  std::filesystem::remove_all(dir);
}

// A string of bytes that are not UTF-8 in the store file, left there by another program: every
// run on that store goes on and shows the value with the bad bytes replaced.
TEST(SimCommand, StoredTextThatIsNotUtf8IsWrittenOutReplaced) {
  auto dir = std::filesystem::temp_directory_path() / ("nr-utf8-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string store = (dir / "settings.db").string();
  {
    // The inner block closes this store before the command opens the same file.
    platform::SqliteStore s(store, [](const std::string&) {});
    // In UTF-8 the byte e9 opens a three-byte sequence, and here nothing follows it, so the string
    // is not valid.
    s.setString("Name", "caf\xe9");
  }
  const std::string data = NUMBERRUN_TEST_DATA;
  // The second pass shows that the first run left the store usable.
  for (int run = 0; run < 2; ++run) {
    Result r = runSim("--store " + store + " scenario " + data + "/scenarios/read_only.json");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto doc = nlohmann::json::parse(r.out);
    // ef bf bd is the UTF-8 form of U+FFFD, the replacement character, standing in for the single
    // bad byte.
    EXPECT_EQ(doc["prefs"]["Name"], "caf\xef\xbf\xbd");
  }
  std::filesystem::remove_all(dir);
}

TEST(SimCommand, LevelsPlaysEveryLevelAndSaysHowEachWent) {
  Result r = runSim("levels --seconds 30");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Level01       complete  complete "), std::string::npos) << r.out;
  // The count before " levels" is left out, so adding a level does not break the check.
  EXPECT_NE(r.out.find(" levels end as designed."), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("not as designed"), std::string::npos) << r.out;
}

TEST(SimCommand, HeadlessPlayWalksTheStartUpChain) {
  auto dir = std::filesystem::temp_directory_path() / ("nr-play-" + std::to_string(getpid()));
  // Eight seconds are just enough: on a fresh store the gameplay scene loads at about 6.3 s and
  // start is tapped a second later, which leaves some 0.7 s for the number to be seen running.
  Result r = runSim("--store " + (dir / "s.db").string() + " play --seconds 8");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("scene 3 \"Gameplay\" loaded"), std::string::npos) << r.out;
  // A second into the gameplay scene it taps start, as a player would, and watches the number.
  EXPECT_NE(r.out.find("tap Canvas/MainMenu/Start"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("] number "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("runner at ["), std::string::npos) << r.out;
  // The same play without the player: the scenes may load, but no tap line may appear.
  Result idle = runSim("--store " + (dir / "s.db").string() + " play --idle --seconds 8");
  EXPECT_EQ(idle.out.find("tap "), std::string::npos) << idle.out;
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(Scenario, EachGameplayLoadSchedulesOneReminderInTheOutput) {
  // One second on the menu: one load of the gameplay scene, one reminder.
  nlohmann::json out = run(R"({"until": {"seconds": 1}})");
  ASSERT_EQ(out["notifications"].size(), 1u) << out["notifications"].dump();
  const auto& n = out["notifications"][0];
  EXPECT_EQ(n["title"], "The game is not over yet!");
  // 1430 minutes is 23 hours 50 minutes, ten minutes short of a day.
  EXPECT_EQ(n["delayMinutes"], 1430);
  EXPECT_TRUE(n["text"].is_string());
  EXPECT_TRUE(n["data"].is_string());
  EXPECT_TRUE(out["prefs"].contains("LocalNotifications")) << "the stand-in's record";
}

}  // namespace
