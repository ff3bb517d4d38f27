// The pretend device in scenarios and on the command line: a "device" block or --device picks the
// phone, the output's "device" key tells what the profile made of it, and bad values are refused
// with the place named.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"
#include "tests/support/sim_command.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

// Counts the entries of "adSdk" that match both names. The json is const, so "adSdk" must exist,
// and an entry with the wanted call must also carry "format"; other entries are dropped before
// their format is read. A misspelt name simply counts 0.
int callsOf(const json& out, const std::string& call, const std::string& format) {
  int n = 0;
  for (auto& c : out["adSdk"])
    if (c["call"] == call && c["format"] == format) ++n;
  return n;
}

// The step at second 1 asks for an interstitial outright, so the count of 0 shows a request held
// back and not just one never made. The rewarded count above 0 shows that loads do reach the list
// under these names.
TEST(DeviceScenario, ALowEndPhoneShowsTheSummaryAndLoadsNoBannerOrInterstitial) {
  auto run = test::runScenarioText(R"({"device": "low-end", "until": {"seconds": 3},
      "steps": [{"at": 1, "call": "AdController.ShowAd", "args": "INTERSTITIAL"}]})",
                                   "low_end.json");
  // A reference into run, which has to stay alive as long as d is read.
  const json& d = run.out["device"];
  EXPECT_EQ(d["facts"]["systemMemory"], 1536);
  EXPECT_EQ(d["matched"], json::array({"Android OS 10"}));
  EXPECT_EQ(d["allDevices"], false);
  EXPECT_EQ(d["policy"]["isLowEndDevice"], true);
  // Fatal, as the lines below index into the summary.
  ASSERT_EQ(d["summary"].size(), 12u);
  EXPECT_EQ(d["summary"][0], "<================>Current Ads Settings<================>");
  EXPECT_EQ(d["summary"][1], "Is Low End: True");
  EXPECT_EQ(d["summary"][4], "Show Banner Ads: False");
  EXPECT_EQ(callsOf(run.out, "load", "banner"), 0);
  EXPECT_EQ(callsOf(run.out, "load", "interstitial"), 0);
  EXPECT_GT(callsOf(run.out, "load", "rewarded"), 0) << "videos stay on a low-end phone";
  EXPECT_EQ(d["problems"], json::array());
}

TEST(DeviceScenario, ARecentPhoneGetsTheAllDevicesProfile) {
  auto run = test::runScenarioText(R"({"device": "recent", "until": {"seconds": 2}})", "recent.json");
  // The matched list is compared in order: the phone's own entry first, then "Any". The low-end
  // phone stops at its own entry, and its "allDevices" is false.
  const json& d = run.out["device"];
  // Its own entry reached no threshold, so the entry for any OS was tried after it.
  EXPECT_EQ(d["matched"], json::array({"Android OS 12", "Any"}));
  EXPECT_EQ(d["reactions"], json::array());
  EXPECT_EQ(d["allDevices"], true);
  EXPECT_EQ(d["summary"][1], "Is Low End: False");
  EXPECT_GT(callsOf(run.out, "load", "banner"), 0);
}

TEST(DeviceScenario, KeysOverAPresetChangeOnlyThoseFacts) {
  auto run = test::runScenarioText(
      R"({"device": {"preset": "recent", "battery": 0.1, "model": "Mine"}, "until": {"seconds": 2}})", "keys.json");
  const json& d = run.out["device"];
  // The block never names the memory, so 8192 can only come from the "recent" preset.
  EXPECT_EQ(d["facts"]["systemMemory"], 8192);
  EXPECT_EQ(d["facts"]["model"], "Mine");
  EXPECT_EQ(d["policy"]["limitAds"], true) << "10 % is below the Android 12 entry's battery threshold";
}

struct BadDeviceCase {
  const char* name;
  // JSON text pasted in as the value of "device", so a plain string brings its own quotes.
  const char* block;
  const char* says;
};
const BadDeviceCase kBadBlocks[] = {
    {"UnknownPreset", R"("old-phone")", "unknown device preset \"old-phone\""},
    {"UnknownKey", R"({"ram": 4})", "unknown device key \"ram\""},
    {"BatteryAboveOne", R"({"battery": 1.5})", "\"battery\" must be a level from 0 to 1"},
    {"FractionalMemory", R"({"systemMemory": 1.5})", "\"systemMemory\" must be a whole number of MB"},
    {"PresetNotAName", R"({"preset": 3})", "a device preset is a name"},
};
class BadDeviceBlock : public testing::TestWithParam<BadDeviceCase> {};
// The row's block is wrapped into a whole scenario, for example {"device": {"ram": 4}}. Only a
// ScenarioError is caught; an exception of another type fails the test by itself.
TEST_P(BadDeviceBlock, IsRefusedWithThePlace) {
  try {
    test::runScenarioText(std::string(R"({"device": )") + GetParam().block + "}", "bad.json");
    FAIL() << "the scenario ran";
  } catch (const sim::ScenarioError& e) {
    const std::string m = e.what();
    // rfind from position 0 tests for a prefix: the message must open with the file name given
    // above and the key at fault.
    EXPECT_EQ(m.rfind("bad.json: device: ", 0), 0u) << m;
    EXPECT_NE(m.find(GetParam().says), std::string::npos) << m;
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, BadDeviceBlock, testing::ValuesIn(kBadBlocks), test::ByName());

struct FlagCase {
  const char* name;
  const char* args;
  int code;
  // Part of the expected message; not read when the code is 0.
  const char* says;
};
const FlagCase kFlags[] = {
    {"Preset", "--device low-end", 0, ""},
    {"PresetThenKey", "--device low-end --device systemMemory=8192", 0, ""},
    {"UnknownPreset", "--device phone", 2, "--device phone: unknown device preset"},
    {"NotANumber", "--device systemMemory=lots", 2, "--device systemMemory=lots: \"systemMemory\" must be a number"},
    {"UnknownKey", "--device speed=3", 2, "--device speed=3: unknown device key"},
    {"MissingRemoteFile", "--remote-config /nonexistent/remote.json", 2, "--remote-config /nonexistent/remote.json"},
};
class DeviceFlag : public testing::TestWithParam<FlagCase> {};
TEST_P(DeviceFlag, IsTakenOrRefusedWithTheFlagNamed) {
  test::TempDir dir;
  const std::string file = dir.path + "/s.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // tool opens it.
  std::ofstream(file) << R"({"until": {"seconds": 1}})";
  test::Result r = test::runSim(std::string(GetParam().args) + " scenario " + file);
  EXPECT_EQ(r.code, GetParam().code) << r.out;
  if (GetParam().code != 0) {
    EXPECT_NE(r.out.find(GetParam().says), std::string::npos) << r.out;
  } else {
    // With exceptions off, bad JSON gives a discarded value, and the failure can then show the
    // output.
    json out = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(out.is_discarded()) << r.out;
    // Holds because both accepted rows start from low-end and leave the system alone; an accepted
    // row with another preset would need its own expected value.
    EXPECT_EQ(out["device"]["facts"]["os"].get<std::string>().rfind("Android OS 10", 0), 0u);
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, DeviceFlag, testing::ValuesIn(kFlags), test::ByName());

// Can share the name DeviceFlag because the parameterised suite is registered as Cases/DeviceFlag.
// The scenario itself is valid, so the refusal comes from the delay of -1, just under the allowed
// 0.
TEST(DeviceFlag, ABadRemoteConfigFileIsRefusedWithItsPlace) {
  test::TempDir dir;
  std::ofstream(dir.path + "/s.json") << R"({"until": {"seconds": 1}})";
  std::ofstream(dir.path + "/remote.json") << R"({"delaySeconds": -1})";
  test::Result r = test::runSim("--remote-config " + dir.path + "/remote.json scenario " + dir.path + "/s.json");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("remote.json: delaySeconds: expected seconds from 0 to 3600"), std::string::npos) << r.out;
}

}  // namespace
