// The player in the gameplay scene, driven by the scenario files beside this test: the start
// tap and drags, and the upgrade buttons.
#include <gtest/gtest.h>

#include "cameras/camera_follow.h"
#include "player/number.h"
#include "player/object_mover.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

struct ScenarioRun {
  test::ScenarioFileRun run;
  json& out;
  explicit ScenarioRun(const std::string& name)
      : run(test::runScenarioFile("../player/scenarios/" + name)), out(run.out) {}
  sim::GameHost* host() { return run.host.get(); }
  player::ObjectMover* mover() { return run.host->world().findObjectOfType<player::ObjectMover>(true); }
};

#define SKIP_WITHOUT_PLAYER(run) ASSERT_TRUE((run).mover()) << "the gameplay scene places no player"

struct SteerCase {
  const char* file;
  float x;         // where the drags leave the player
  double runTime;  // seconds from the start tap to the end
};

const SteerCase kSteer[] = {
    {"player_steer.json", 3, 1.1},            // 125 pixels at 0.024
    {"player_steer_limit.json", -7.6f, 1.1},  // 833 pixels to the left
};

TEST(PlayerScenario, StartTapRunsAtTheLevelSpeedAndDragsSteerWithinTheLimits) {
  for (const SteerCase& c : kSteer) {
    SCOPED_TRACE(c.file);
    ScenarioRun run(c.file);
    SKIP_WITHOUT_PLAYER(run);
    EXPECT_EQ(run.out["dump"]["ObjectMover.moveSpeed"], 8) << "Level01's speed";
    EXPECT_EQ(run.out["dump"]["Number.number"], 2);
    // The run's own output shows where the player went.
    const json& pos = run.out["dump"]["ObjectMover.position"];
    ASSERT_TRUE(pos.is_array()) << run.out["dump"].dump();
    const engine::Vec3 p{pos[0].get<float>(), pos[1].get<float>(), pos[2].get<float>()};
    EXPECT_NEAR(p.x, c.x, 1e-4f);
    // From z = 0 at the level's speed, give or take a physics step.
    EXPECT_NEAR(p.z, 8 * c.runTime, 8 * 0.02 + 1e-3);
    // The camera rig found the player's camera target and keeps its distance behind it.
    auto* camera = run.host()->world().findObjectOfType<cameras::CameraFollow>();
    ASSERT_TRUE(camera && camera->target);
    EXPECT_EQ(camera->target->name, "CameraTarget");
    EXPECT_NEAR(camera->transform().position().z, p.z + camera->zOffset, 1.5f);
  }
}

TEST(PlayerScenario, UpgradeButtonsSpendCoinsRaisePricesAndSwitchFaces) {
  ScenarioRun run("player_upgrades.json");
  SKIP_WITHOUT_PLAYER(run);
  const json& d = run.out["dump"];
  EXPECT_EQ(d["Number.number"], 3);
  EXPECT_EQ(d["NumberValue.Value"], 3);
  EXPECT_EQ(d["Number.IncreaseNumPrice"], 200);
  EXPECT_EQ(d["GameManager.TotalCash"], "1");
  EXPECT_EQ(d["GameManager.CurrentNoText"], "3");
  EXPECT_EQ(d["GameManager.GreaterNoText"], "4");
  EXPECT_EQ(d["GameManager.CurrentNoTextIncome"], "1.1") << "the watched income video";
  EXPECT_EQ(d["GameManager.GreaterNoTextIncome"], "1.2");
  EXPECT_EQ(d["GameManager.PriceBar"]["active"], false);
  EXPECT_EQ(d["GameManager.FreeBar"]["active"], true);
  EXPECT_EQ(d["GameManager.PriceBaIncomer"]["active"], false);
  EXPECT_EQ(d["GameManager.FreeBarIncome"]["active"], true);
  EXPECT_EQ(run.out["prefs"]["TotalCash"], 1);
  EXPECT_EQ(run.out["prefs"]["PlayerNumValue"], 3);
  EXPECT_EQ(run.out["prefs"]["IncreaseNumPrice"], 200);
  EXPECT_EQ(run.out["prefs"]["IncomePrice"], 500) << "the rewarded income keeps its price";
  json rewarded = json::array();
  for (auto& a : run.out["adRequests"])
    if (a["request"] == "ShowAd") rewarded.push_back(a["kind"]);
  EXPECT_EQ(rewarded, json::array({"REWARDED"}));
  std::vector<std::string> events;
  for (auto& e : run.out["events"]) events.push_back(e["name"]);
  EXPECT_NE(std::find(events.begin(), events.end(), "Rewarded_Completed1OnclickIncomeIncrease_Btn"), events.end());
}

}  // namespace
