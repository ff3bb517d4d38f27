// The game flow as scenario files show it: level start, settings, free cash and completion.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "game/manager/game_manager.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

// Runs one scenario file per table entry and passes the resulting JSON to the check paired with
// it, so a check judges a finished run and never steps the game itself. The helpers pull names,
// log lines, ad kinds and the active level out of that JSON, and gameKeys takes the scheduled
// reminder out of the stored preferences before they are compared as a whole. Two further tests
// use no files: they feed inline text to parseScenario and runScenario and compare the message of
// the ScenarioError that comes back.
json runFile(const std::string& name) { return test::runScenarioFile("scenarios/" + name).out; }

// Keeps the order of the list, so comparing the result with a vector checks sequence and count as
// well as names. Every element must hold the key, because operator[] on a const json cannot add a
// missing one.
std::vector<std::string> names(const json& list, const char* key = "name") {
  std::vector<std::string> out;
  for (auto& e : list) out.push_back(e[key]);
  return out;
}
// Matches a whole log line, not a part of one, so the expected text has to be complete.
bool logHas(const json& out, const std::string& line) {
  for (auto& l : out["log"])
    if (l == line) return true;
  return false;
}
// Gives -1 when no level is active and the zero-based position when exactly one is, so level 1 on
// screen is 0 here.
int activeLevel(const json& levels) {
  int found = -1;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i]["active"] == true) found = found < 0 ? static_cast<int>(i) : -2;
  return found;
}
// Collects the kinds for one request type in the order they were made. With no match it returns an
// empty array, not null, so it can be compared with json::array or tested with empty().
json adRequests(const json& out, const std::string& request) {
  json r = json::array();
  for (auto& a : out["adRequests"])
    if (a["request"] == request) r.push_back(a["kind"]);
  return r;
}

// The level start writes two keys, the ad controller counts the session; the player's first run
// writes its starting values.
json freshInstallPrefs() {
  // Compared as a whole object, so a key the game starts or stops writing fails the check. It is
  // built anew on each call, which lets flow_settings add its own keys to the copy.
  return {{"GameSession", 1},   {"PannelValuesOrder", 2}, {"Skin0", 1},
          {"StartGame", 1},     {"PlayerNumValue", 2},    {"IncreaseNumPrice", 100},
          {"IncomePrice", 500}, {"CurrentIncome", 1.0},   {"OrignalSkinSelect", 1}};
}

// The game's own keys: the settings store also holds the notification stand-in's record of the
// reminder each level start schedules, checked here and left out of the comparison.
json gameKeys(json prefs) {
  // The ASSERT macros need a function returning void, so this one uses EXPECT, and the same
  // condition is tested again below before the key is read.
  EXPECT_TRUE(prefs.contains("LocalNotifications")) << prefs.dump();
  if (prefs.contains("LocalNotifications")) {
    // The preference is a string that itself holds JSON text, so it is parsed a second time before
    // its entries can be counted.
    const json record = json::parse(prefs["LocalNotifications"].get<std::string>());
    EXPECT_EQ(record.size(), 1u) << record.dump();
    // prefs was taken by value, so the erase leaves the run's output intact for the caller's other
    // checks.
    prefs.erase("LocalNotifications");
  }
  return prefs;
}

// The check returns void, which is what lets the lambdas use ASSERT macros. A failed ASSERT leaves
// only the lambda.
struct FlowScenario {
  const char* file;
  std::function<void(const json&)> check;
};
// googletest finds this overload by argument lookup and prints the file name for a failing
// parameter instead of its raw bytes.
void PrintTo(const FlowScenario& c, std::ostream* os) { *os << c.file; }

// A new entry needs a file named "flow_" + words + ".json", because the test name is cut out of it
// by fixed lengths.
const FlowScenario kScenarios[] = {
    {"flow_upgrade_cards.json",
     [](const json& out) {
       // The menu's two upgrade cards are buttons: a tap on each buys at the stored price.
       EXPECT_EQ(out["prefs"]["TotalCash"], 1000 - 100 - 500);
       // One step above the fresh install's 2, as 1.1 below is one step above its income of 1.0.
       // The cash left, 400, shows that both prices were paid.
       EXPECT_EQ(out["prefs"]["PlayerNumValue"], 3);
       // Read back as a float because 1.1 has no exact binary form, and a double comparison would
       // trip over the rounding.
       EXPECT_FLOAT_EQ(out["prefs"]["CurrentIncome"].get<float>(), 1.1f);
     }},
    {"flow_fresh_install.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 01");
       // Positions count from 0 while the label and the event name count from 1, so "LEVEL 01",
       // Start_level_1 and position 0 all mean the same level.
       EXPECT_EQ(activeLevel(out["dump"]["GameManager.Levels"]), 0);
       EXPECT_EQ(out["dump"]["GameManager.Levels"].size(), 24u);
       EXPECT_EQ(out["dump"]["GameManager.LoadingImage"]["active"], false);
       EXPECT_EQ(adRequests(out, "ShowBannerAd"), json::array({"ADAPTIVE"}));
       // Has to be an ASSERT: indexing element 0 of an empty const array below would be undefined.
       // The event count is guarded the same way.
       ASSERT_EQ(out["banner"].size(), 1u);
       EXPECT_EQ(out["banner"][0]["placement"], "banner");
       EXPECT_EQ(out["banner"][0]["shown"], true);
       ASSERT_EQ(out["events"].size(), 1u) << out["events"].dump();
       EXPECT_EQ(out["events"][0]["name"], "Start_level_1");
       EXPECT_NEAR(out["events"][0]["time"].get<double>(), 5.0, 0.02);
       EXPECT_EQ(gameKeys(out["prefs"]), freshInstallPrefs());
     }},
    {"flow_level_9.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 10");
       EXPECT_EQ(out["dump"]["GameManager.LevelNo"], 9);
       EXPECT_EQ(activeLevel(out["dump"]["GameManager.Levels"]), 9);
     }},
    {"flow_test_mode.json",
     [](const json& out) {
       // Test mode puts a "0" before the two-digit number, where flow_level_9 expects plain "LEVEL
       // 10".
       EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 012");
       EXPECT_EQ(out["dump"]["GameManager.LevelNo"], 11);
       EXPECT_EQ(activeLevel(out["dump"]["GameManager.Levels"]), 11);
       EXPECT_TRUE(logHas(out, "TestLevelBool"));
       EXPECT_EQ(names(out["events"]), std::vector<std::string>{"Start_level_12"});
     }},
    {"flow_next_level.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 02");
       EXPECT_EQ(activeLevel(out["dump"]["GameManager.Levels"]), 1);
       // One load for the launch and one for the reload into level 2.
       EXPECT_EQ(out["sceneLoads"].size(), 2u);
       EXPECT_EQ(names(out["events"]), (std::vector<std::string>{"Start_level_1", "Start_level_2"}));
       // Each level start asks for the banner again, yet the banner list below still holds a
       // single entry.
       EXPECT_EQ(adRequests(out, "ShowBannerAd"), json::array({"ADAPTIVE", "ADAPTIVE"}));
       EXPECT_EQ(out["banner"].size(), 1u) << "the banner stays up across the reload";
       int starts = 0;
       // The comparison yields a bool that adds 0 or 1, so starts ends up as the number of
       // matching lines.
       for (auto& l : out["log"]) starts += l == "Checking Dependencies";
       EXPECT_EQ(starts, 1) << "the analytics service starts once per launch";
     }},
    {"flow_menu_texts.json",
     [](const json& out) {
       const json& d = out["dump"];
       EXPECT_EQ(d["GameManager.TotalCash"], "150");
       EXPECT_EQ(d["GameManager.CurrentNoText"], "7");
       EXPECT_EQ(d["GameManager.GreaterNoText"], "8");
       // The two bars of a card are opposites: the number card shows its price while the income
       // card shows its free offer.
       EXPECT_EQ(d["GameManager.PriceBar"]["active"], true);
       EXPECT_EQ(d["GameManager.FreeBar"]["active"], false);
       EXPECT_EQ(d["GameManager.PriceBaIncomer"]["active"], false);
       EXPECT_EQ(d["GameManager.FreeBarIncome"]["active"], true);
     }},
    {"flow_skin_shop.json",
     [](const json& out) {
       const json& d = out["dump"];
       EXPECT_EQ(d["GameManager.MainPlayer.moveSpeed"], 8.0);
       EXPECT_NEAR(d["GameManager.MainPlayer.speed"].get<double>(), 0.024, 1e-6);
       EXPECT_EQ(d["GameManager.SkinPannel"]["active"], false);
       EXPECT_EQ(names(out["events"]), (std::vector<std::string>{"Start_level_1", "OnClickSkinSelect_BtN"}));
     }},
    {"flow_first_tap.json",
     [](const json& out) {
       const json& d = out["dump"];
       EXPECT_EQ(d["GameManager.IsPlayerRun"], true);
       EXPECT_EQ(d["GameManager.MainMenu"]["active"], false);
       EXPECT_EQ(d["GameManager.Hand"]["active"], false);
       EXPECT_EQ(d["GameManager.gamestart_btn"]["active"], false);
       EXPECT_TRUE(logHas(out, "OnclickMenuBtn"));
     }},
    {"flow_level_30.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 31");
       EXPECT_EQ(out["dump"]["GameManager.LevelNo"], 30);
       // 30 lies beyond the 24 level objects, so the objects repeat: 30 - 24 = 6. The label and
       // the event name do not wrap and go on to 31.
       EXPECT_EQ(activeLevel(out["dump"]["GameManager.Levels"]), 6);
       EXPECT_EQ(names(out["events"]), std::vector<std::string>{"Start_level_31"});
     }},
    {"flow_level_index.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 10");
       EXPECT_EQ(names(out["events"]), std::vector<std::string>{"Start_level_10"});
       // Level 10 is played although the store has no CurrentLevel, so the run must not write the
       // chosen index into the player's progress.
       EXPECT_FALSE(out["prefs"].contains("CurrentLevel"));
     }},
    {"flow_settings.json",
     [](const json& out) {
       const json& d = out["dump"];
       EXPECT_EQ(d["GameManager.SoundBarOn"]["active"], true);
       EXPECT_EQ(d["GameManager.SoundBarOff"]["active"], false);
       EXPECT_EQ(d["GameManager.VfxBarOn"]["active"], false);
       EXPECT_EQ(d["GameManager.VfxBarOff"]["active"], true);
       EXPECT_EQ(d["GameManager.VibrationBaron"]["active"], false);
       EXPECT_EQ(d["GameManager.Vibrationbaroff"]["active"], true);
       EXPECT_EQ(d["GameManager.SettingPannel"]["active"], false);
       // The stored values run opposite to what one might expect: gamesounds 0 goes with the sound
       // bar being on, and Haptics 1 with the vibration bar being off.
       json expected = freshInstallPrefs();
       expected["gamesounds"] = 0;  // stored 1 before the run, switched back on
       expected["Haptics"] = 1;     // the effects switch stored nothing
       EXPECT_EQ(gameKeys(out["prefs"]), expected);
       EXPECT_EQ(names(out["events"]),
                 (std::vector<std::string>{"Start_level_1", "OnClick_Setting", "OnClick_Setting_Btns",
                                           "OnClick_Setting_Btns", "OnClick_Setting_Btns"}));
     }},
    {"flow_free_cash_watch.json",
     [](const json& out) {
       EXPECT_EQ(out["prefs"]["TotalCash"], 200);
       EXPECT_EQ(out["dump"]["GameManager.TotalCash"], "200");
       // The flag is down once the reward is paid. In flow_free_cash_close, where nothing is paid,
       // it is still up at the end.
       EXPECT_EQ(out["dump"]["GameManager.IsCash"], false);
       EXPECT_EQ(adRequests(out, "ShowAd"), json::array({"REWARDED"}));
       EXPECT_EQ(names(out["events"]), (std::vector<std::string>{"Start_level_1", "OnClickFreeCashRewardAd",
                                                                 "OnClickFreeCashRewardAd_Close1"}));
     }},
    {"flow_free_cash_close.json",
     [](const json& out) {
       // The key is absent rather than 0: without the reward, nothing writes the cash at all, and
       // the _Close1 event is missing from the list too.
       EXPECT_FALSE(out["prefs"].contains("TotalCash"));
       EXPECT_EQ(out["dump"]["GameManager.IsCash"], true);
       EXPECT_EQ(names(out["events"]), (std::vector<std::string>{"Start_level_1", "OnClickFreeCashRewardAd"}));
     }},
    {"flow_completion_review.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.CompletePannel"]["active"], true);
       EXPECT_EQ(out["dump"]["GameManager.SkinFillenUnlockPannel"]["active"], false);
       EXPECT_EQ(out["reviewRequests"].size(), 1u) << "asked once over two completions";
       // This mark goes with the request: flow_completion_no_internet expects neither the request
       // nor the key.
       EXPECT_EQ(out["prefs"]["RatingReview"], 1);
       EXPECT_EQ(adRequests(out, "ShowAd"), json::array({"INTERSTITIAL", "INTERSTITIAL"}));
       EXPECT_TRUE(logHas(out, "Internet is available."));
       EXPECT_TRUE(out["attribution"].empty());
       EXPECT_EQ(out["dump"]["GameManager.UpgradeBaseNumberPopUp"]["active"], true) << "the second completion";
     }},
    {"flow_completion_attribution.json",
     [](const json& out) {
       EXPECT_EQ(names(out["attribution"]), std::vector<std::string>{"level_6_completed"});
       // The log joins its prefix and the event name without a space, so the expected line does
       // too.
       EXPECT_TRUE(logHas(out, "LevelStringlevel_6_completed"));
       EXPECT_EQ(adRequests(out, "ShowAd"), json::array({"INTERSTITIAL"}));
       EXPECT_EQ(out["dump"]["GameManager.UpgradeBaseNumberPopUp"]["active"], false) << "only the first completion";
     }},
    {"flow_completion_skin_attribution.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.CompletePannel"]["active"], true);
       EXPECT_EQ(names(out["attribution"]), std::vector<std::string>{"level_5_completed"});
       // The attribution event does not depend on an ad: this completion sends one without asking
       // for an interstitial, while flow_completion_attribution has both.
       EXPECT_TRUE(adRequests(out, "ShowAd").empty());
     }},
    {"flow_completion_no_internet.json",
     [](const json& out) {
       EXPECT_TRUE(out["reviewRequests"].empty());
       EXPECT_FALSE(out["prefs"].contains("RatingReview"));
       EXPECT_TRUE(logHas(out, "Internet is not available."));
     }},
    {"flow_completion_skin.json",
     [](const json& out) {
       EXPECT_EQ(out["dump"]["GameManager.SkinFillenUnlockPannel"]["active"], false);
       EXPECT_EQ(out["dump"]["GameManager.CompletePannel"]["active"], true);
       EXPECT_TRUE(adRequests(out, "ShowAd").empty()) << "no interstitial on the 3rd completion";
     }},
};

class FlowScenarios : public testing::TestWithParam<FlowScenario> {};

// Every entry gets its own run, so a check cannot depend on what another scenario stored.
TEST_P(FlowScenarios, ShowTheBehaviour) {
  json out = runFile(GetParam().file);
  GetParam().check(out);
}

INSTANTIATE_TEST_SUITE_P(Files, FlowScenarios, testing::ValuesIn(kScenarios), [](const auto& info) {
  // "flow_fresh_install.json" -> "FreshInstall"
  std::string n = info.param.file;
  std::string out;
  bool upper = true;
  // Drops 5 characters of "flow_" in front and 5 of ".json" behind, hence the 10.
  // "flow_level_9.json" has 17 characters, so the 7 of "level_9" remain and become "Level9".
  // Underscores go and the next letter is raised; the names must stay unique within the suite.
  for (char c : n.substr(5, n.size() - 10)) {
    if (c == '_') {
      upper = true;
      continue;
    }
    // toupper is undefined for negative values, which a plain char may hold, so the character
    // passes through unsigned char first.
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return out;
});

TEST(FlowScenarioErrors, LevelMustBeAnIndexForNow) {
  sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  for (const char* text : {R"({"level": -1})", R"({"level": "levels/x.json"})"}) {
    try {
      sim::runScenario(sim::parseScenario(text, "t.json", host), host, 1.0 / 60.0);
      // Unlike FAIL, this does not return, so the second text is still tried after the first one
      // fails.
      ADD_FAILURE() << "no error for " << text;
    } catch (const sim::ScenarioError& e) {
      // rfind with position 0 can match only at the start, which makes this a starts-with test.
      // The rest of the message is left open.
      EXPECT_EQ(std::string(e.what()).rfind("t.json: level: ", 0), 0u) << e.what();
    }
  }
}

TEST(FlowScenarioErrors, RewardedOptionNamesTheChoices) {
  sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  try {
    sim::runScenario(sim::parseScenario(R"({"platform": {"rewarded": "maybe"}})", "t.json", host), host, 1.0 / 60.0);
    FAIL();
  } catch (const sim::ScenarioError& e) {
    // The full message is compared, so adding or reordering a choice means changing this text as
    // well.
    EXPECT_EQ(std::string(e.what()),
              "t.json: platform.rewarded: \"rewarded\" must be \"watch\", \"close\", \"fail\" or \"none\"");
  }
}

}  // namespace
