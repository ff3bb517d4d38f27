// The stand-ins' settings from their three places: content/platform.json, --platform and a
// scenario's platform block, all read by the same options.
#include "app/sim/store_service_options.h"

#include <fstream>
#include <string>
#include <vector>

#include "services/purchase_requests.h"
#include "services/service_of.h"
#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"
#include "tests/support/sim_command.h"
#include "tests/support/temp_dir.h"

namespace {

// One platform.json and what the host must make of it: the purchase answer in force afterwards and
// the exact reports, in order. An empty list means that nothing may be reported about the file.
struct PlatformFileCase {
  const char* name;
  const char* text;
  services::PurchaseAnswer answer;
  std::vector<std::string> reports;
};

// Success is the answer that stands when the file gives no usable one. The rows that take a
// setting therefore use fail or cancel, which the default could not produce by chance.
const PlatformFileCase kFiles[] = {
    {"settings taken", R"({"comment": "x", "purchase": "fail"})", services::PurchaseAnswer::Fail, {}},
    {"an unknown setting is reported and the rest taken",
     R"({"bogus": 1, "purchase": "cancel"})",
     services::PurchaseAnswer::Cancel,
     {"platform.json: unknown platform setting \"bogus\""}},
    {"a bad value is reported",
     R"({"purchase": "maybe"})",
     services::PurchaseAnswer::Success,
     {"platform.json: purchase: \"purchase\" must be \"success\", \"fail\" or \"cancel\""}},
    {"broken JSON keeps the defaults",
     R"({"purchase": )",
     services::PurchaseAnswer::Success,
     {"platform.json: not valid JSON; the stand-ins keep their defaults"}},
    {"not an object",
     R"([1, 2])",
     services::PurchaseAnswer::Success,
     {"platform.json: expected an object of platform settings, like {\"purchase\": \"fail\"}"}},
};

class PlatformFile : public testing::TestWithParam<PlatformFileCase> {};

TEST_P(PlatformFile, IsAppliedThroughTheScenarioOptions) {
  const PlatformFileCase& c = GetParam();
  test::TempDir dir;
  // Has to be written and closed before the host is built, because the answer is checked straight
  // after construction.
  std::ofstream(dir.path + "/platform.json") << c.text;
  std::vector<std::string> reports;
  sim::GameHost host({dir.path, "", 1, [&reports](const std::string& m) { reports.push_back(m); }});
  EXPECT_EQ(services::serviceOf<services::PurchasePlatform>(host.world()).answer, c.answer);
  // The directory holds nothing but platform.json, so the host may report other things too; only
  // reports that start with this file's name are compared.
  std::vector<std::string> mine;
  for (auto& r : reports)
    if (r.rfind("platform.json", 0) == 0) mine.push_back(r);
  EXPECT_EQ(mine, c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlatformFile, testing::ValuesIn(kFiles), test::ByName());

// Both places set the purchase block, and the one applied last wins.
TEST(PlatformSettings, TheCommandLineComesBeforeTheScenarioBlock) {
  const std::string file = std::string(NUMBERRUN_TEST_DATA) + "/scenarios/purchase_redelivered.json";
  // An empty redeliver list from the flag would leave nothing to redeliver, so the result found
  // below must come from the scenario. The single quotes keep the JSON in one piece for the shell.
  auto r = test::runSim("--platform '{\"purchase\": {\"redeliver\": []}}' scenario " + file);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"result\": \"redelivered\""), std::string::npos) << "the scenario's own block wins";
  // Here only acceptance is checked: a string setting and a nested one in the same flag must not
  // stop the run.
  r = test::runSim("--platform '{\"audioAd\": \"none\", \"purchase\": {\"answerSeconds\": 0.1}}' scenario " +
                   std::string(NUMBERRUN_TEST_DATA) + "/scenarios/purchase_success.json");
  ASSERT_EQ(r.code, 0) << r.out;
  r = test::runSim("--platform '{\"nonsense\": 1}' scenario " + file);
  EXPECT_EQ(r.code, 2) << "a bad setting is refused like any other bad flag";
  EXPECT_NE(r.out.find("--platform: unknown platform setting \"nonsense\""), std::string::npos) << r.out;
}

}  // namespace
