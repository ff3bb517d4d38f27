// The stair ending played on a real level: the number stops at the flight, the flight comes to
// it, the number bounces up step by step while the next step's value is below it, and the level
// completes on the first step it cannot climb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/store/settings_store.h"
#include "player/object_mover.h"
#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"
#include "track/stair_step.h"

namespace {

using nlohmann::json;

constexpr const char* kScenario = "scenarios/track_stairs.json";
constexpr float kRise = 1;  // each step of the Stairs template is this much higher than the last
constexpr float kSaneHeight = 15;

std::vector<engine::GameObject*> steps(engine::World& w) {
  std::vector<engine::GameObject*> out;
  if (engine::GameObject* flight = w.find("Levels/StairsLevel/Finish/Stairs"))
    for (engine::Transform* t : flight->transform().children())
      if (t->gameObject().getComponent<track::Colliding>()) out.push_back(&t->gameObject());
  return out;
}

engine::Bounds numberBox(engine::World& w) { return w.find("Player")->getComponent<engine::BoxCollider>()->bounds(); }

// The step whose tread the number stands on, or -1.
int restingStep(engine::World& w) {
  const engine::Bounds n = numberBox(w);
  std::vector<engine::GameObject*> all = steps(w);
  for (size_t i = 0; i < all.size(); ++i) {
    const engine::Bounds s = all[i]->getComponent<engine::BoxCollider>()->bounds();
    const bool onTop = std::abs(n.min().y - s.max().y) < 0.05f;
    const bool over = n.max().z > s.min().z && n.min().z < s.max().z;
    if (onTop && over) return static_cast<int>(i);
  }
  return -1;
}

// Every step up to `last` was touched and let the number climb on, `last` could not be climbed,
// and no step beyond it was reached.
void expectClimbEndedOn(engine::World& w, int last) {
  const int number = player::ObjectMover::Instance(w)->TotalNumbeValue;
  std::vector<engine::GameObject*> all = steps(w);
  ASSERT_GT(all.size(), static_cast<size_t>(last));
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    SCOPED_TRACE(all[i]->name);
    const auto* step = all[i]->getComponent<track::Colliding>();
    EXPECT_EQ(step->collided(), i <= last);
    if (i < last) {
      EXPECT_LT(step->NextValue, number);
    }
  }
  EXPECT_GE(all[last]->getComponent<track::Colliding>()->NextValue, number);
  EXPECT_EQ(restingStep(w), last);
}

TEST(StairsScenario, SixtyClimbsFourStepsAndCompletesTheLevel) {
  test::ScenarioFileRun run = test::runScenarioFile(kScenario);
  const json& out = run.out;
  EXPECT_EQ(out["outcome"], "complete");
  std::vector<std::string> events;
  for (auto& e : out["events"]) events.push_back(e["name"]);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Complete_level_1"), 1) << out["events"].dump();
  EXPECT_EQ(out["prefs"]["CurrentLevel"], 1) << "no level was stored, so the run was level 0";
  EXPECT_EQ(out["dump"]["ObjectMover.IsCompleteBounce"], true);
  const double y = out["dump"]["ObjectMover.position"][1].get<double>();
  EXPECT_GT(y, 4 * kRise - 0.1) << "four steps up from the ground";
  EXPECT_LT(y, kSaneHeight);
  expectClimbEndedOn(run.host->world(), 4);
}

struct ClimbCase {
  const char* name;
  int start;
  int lastStep;
};

class StairsClimb : public testing::TestWithParam<ClimbCase> {};

// Played frame by frame from the start of the run, to see the highest point of every bounce.
TEST_P(StairsClimb, BouncesStepByStepAndStopsOnTheFirstItCannotClimb) {
  const ClimbCase& c = GetParam();
  auto text = platform::readFile(std::string(NUMBERRUN_TEST_DATA) + "/" + kScenario);
  ASSERT_TRUE(text);
  json doc = json::parse(*text);
  doc["prefs"]["PlayerNumValue"] = c.start;
  doc["level"] = std::string(NUMBERRUN_TEST_DATA) + "/levels/stairs_level.json";
  test::ScenarioFileRun run = test::runScenarioText(doc.dump(), kScenario, 0.2);
  engine::World& w = run.host->world();

  float peak = -1e9f;
  int settled = -1;  // frames since the climb ended; half a second (one game second) is watched
  for (int f = 0; f < 60 * 30 && settled < 30; ++f) {
    w.runFrame(1.0 / 60.0);
    peak = std::max(peak, numberBox(w).min().y);
    if (player::ObjectMover::Instance(w)->IsCompleteBounce) ++settled;
  }
  ASSERT_GE(settled, 0) << "the climb never ended";
  EXPECT_EQ(w.store().getInt("CurrentLevel"), 1);
  EXPECT_DOUBLE_EQ(w.time().timeScale, 2.0);
  expectClimbEndedOn(w, c.lastStep);
  EXPECT_NEAR(numberBox(w).min().y, c.lastStep * kRise, 0.05);
  // One push of 400 u/s^2 for a 0.02 s step throws the number about 3.2 up; more means it was
  // pushed for several steps in a row against a step's face.
  EXPECT_LT(peak, c.lastStep * kRise + 3.5f);
  EXPECT_LT(peak, kSaneHeight);
}

INSTANTIATE_TEST_SUITE_P(Starts, StairsClimb,
                         testing::Values(ClimbCase{"FirstStepBlocks", 5, 0}, ClimbCase{"ThirtyFive", 35, 3},
                                         ClimbCase{"Sixty", 60, 4}, ClimbCase{"ThousandReachesTheTop", 1000, 6}),
                         test::ByName());

}  // namespace
