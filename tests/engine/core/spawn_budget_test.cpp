// Copies asked for during play share one budget with the loaded objects: a count past it makes
// what fits and says so once; the world goes on.
#include "engine/spawn_budget.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/case_names.h"

namespace {

struct SpawnCase {
  const char* name;
  int wanted;
  int allowed;
  bool reported;
};

// A world of 4 objects (the figure template of 3 and one other) under a budget of 16: room for 4
// more figures.
const SpawnCase kSpawns[] = {
    {"a few", 3, 3, false},      {"just the room", 4, 4, false},
    {"one past it", 5, 4, true}, {"a billion", 1000000000, 4, true},
    {"none", 0, 0, false},       {"a negative count", -7, 0, false},
};

class SpawnBudget : public testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnBudget, MakesWhatFitsAndSaysSoOnce) {
  const SpawnCase& c = GetParam();
  engine::World w;
  w.services().obtain<engine::SpawnBudget>().objects = 16;
  engine::GameObject* figure = w.createObject("Figure");
  w.createObject("Arm")->transform().setParent(&figure->transform());
  w.createObject("Leg")->transform().setParent(&figure->transform());
  w.createObject("Other");
  EXPECT_EQ(engine::spawnAllowance(w, *figure, c.wanted, "Crowd"), c.allowed);
  EXPECT_EQ(w.log().lines().size(), c.reported ? 1u : 0u);
  if (c.reported) {
    EXPECT_EQ(
        w.log().lines()[0].text.rfind("Crowd: " + std::to_string(c.wanted) + " copies of \"Figure\" would pass", 0), 0u)
        << w.log().lines()[0].text;
    engine::spawnAllowance(w, *figure, c.wanted, "Crowd");
    EXPECT_EQ(w.log().lines().size(), 1u) << "once";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnBudget, testing::ValuesIn(kSpawns), test::ByName());

}  // namespace
