// The navigation agent walks its object straight to the destination at its speed and stops there.
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

namespace {

struct NavCase {
  const char* name;
  engine::Vec3 destination;
  float speed;
  double seconds;
  engine::Vec3 expected;
  bool arrived;
};

class NavAgentWalk : public testing::TestWithParam<NavCase> {};

TEST_P(NavAgentWalk, MovesAtItsSpeedWithoutPassingTheDestination) {
  const NavCase& c = GetParam();
  engine::World w;
  engine::registerEngineTypes(w.types());
  w.loadSceneFromJson("Nav", {{"objects", nlohmann::json::array()}});
  engine::GameObject* go = w.createObject("Walker");
  auto* agent = go->addComponent<engine::NavAgent>();
  agent->speed = c.speed;
  agent->setDestination(c.destination);
  // Adding 0.5 before the cast rounds to the nearest whole step, so a product that lands just
  // under a whole number does not lose a frame: 1 s gives 50 frames of 0.02 s.
  for (int i = 0; i < static_cast<int>(c.seconds * 50 + 0.5); ++i) w.runFrame(0.02);
  engine::Vec3 p = go->transform().position();
  EXPECT_NEAR(p.x, c.expected.x, 1e-3);
  EXPECT_NEAR(p.z, c.expected.z, 1e-3);
  // Arriving must also end the path, not only the movement.
  EXPECT_EQ(agent->hasPath(), !c.arrived);
}

// In DiagonalAtItsSpeed the goal is 50 units away and 5 × 2 s covers 10, a fifth of the way: {6,
// 0, 8}. StopsOnArrival could cover 10 units but has only 5 to go, so an overshoot would show.
INSTANTIATE_TEST_SUITE_P(Cases, NavAgentWalk,
                         testing::Values(NavCase{"HalfWay", {0, 0, 10}, 5, 1, {0, 0, 5}, false},
                                         NavCase{"StopsOnArrival", {3, 0, 4}, 10, 1, {3, 0, 4}, true},
                                         NavCase{"DiagonalAtItsSpeed", {30, 0, 40}, 5, 2, {6, 0, 8}, false}),
                         test::ByName());

}  // namespace
