// The shape generators: how many copies, where, and whether they stay with their generator.
#include "scenery/shape_spawners.h"

#include <cmath>

#include "tests/scenery/scenery_world.h"

namespace scenerytest {
namespace {

using engine::Vec3;

std::vector<engine::Transform*> childrenOf(engine::GameObject& go) { return go.transform().children(); }

TEST_F(SceneryWorld, TheRingOfSparrowsStaysWhereItWasLaidWhileTheSpawnerTurns) {
  scene(
      json::array({{{"name", "Bird"}, {"position", {0, 0, 50}}},
                   {{"name", "Spawner"},
                    {"components",
                     {{{"type", "SparrowShapeSpawn"}, {"objectPrefab", "Bird"}, {"spawnCount", 4}, {"radius", 2}}}}}}));
  framesAt(60, 60);
  std::vector<Vec3> spots;
  for (auto* go : world->activeScene().rootObjects())
    if (go->name == "Bird" && go->transform().position().z == 0) spots.push_back(go->transform().position());
  ASSERT_EQ(spots.size(), 4u);
  EXPECT_NEAR(spots[0].y, 2, 1e-4f);  // a = 0: (0, r)
  EXPECT_NEAR(spots[1].x, 2, 1e-4f);  // a = 90: (r, 0)
  EXPECT_NEAR(spots[2].y, -2, 1e-4f);
  EXPECT_NEAR(at("Spawner").transform().eulerAngles().z, 10, 0.2f);  // 10 a second
}

TEST_F(SceneryWorld, TheSpiralGrowsOutwardUnderItsGenerator) {
  scene(
      json::array({{{"name", "Digit"}, {"position", {0, 0, 50}}},
                   {{"name", "Spiral"},
                    {"position", {7, 0, 0}},
                    {"components", {{{"type", "SpiralGenerator"}, {"objectToClone", "Digit"}, {"numCopies", 12}}}}}}));
  auto copies = childrenOf(at("Spiral"));
  ASSERT_EQ(copies.size(), 12u);
  // Around the world's origin, not the generator: copy i at i × 0.1 from it.
  for (size_t i = 0; i < copies.size(); ++i)
    EXPECT_NEAR(copies[i]->position().length(), 0.1f * static_cast<float>(i), 1e-4f) << i;
  const float angle1 = 360 + 5 * engine::kDeg2Rad;
  EXPECT_NEAR(copies[1]->position().x, std::cos(angle1) * 0.1f, 1e-4f);
  EXPECT_NEAR(copies[1]->position().y, std::sin(angle1) * 0.1f, 1e-4f);
}

TEST_F(SceneryWorld, TheNumberCircleLaysEveryArmAsARingOfItsCosineRadius) {
  scene(json::array({{{"name", "Seven"}, {"position", {0, 3, 50}}},
                     {{"name", "Circle"},
                      {"components",
                       {{{"type", "NumberCircleGenerator"},
                         {"objectToCopy", "Seven"},
                         {"numberOfArms", 4},
                         {"copiesPerArm", 6},
                         {"armLength", 3}}}}}}));
  auto copies = childrenOf(at("Circle"));
  ASSERT_EQ(copies.size(), 24u);
  // Arm i has radius 3 cos(90 i): 3, 0, -3, 0.
  const float radii[] = {3, 0, 3, 0};
  for (size_t k = 0; k < copies.size(); ++k) {
    const Vec3 p = copies[k]->position();
    EXPECT_NEAR(std::hypot(p.x, p.z), radii[k / 6], 1e-4f) << k;
    EXPECT_EQ(p.y, 0);
  }
  EXPECT_NEAR(copies[12]->position().x, -3, 1e-4f);  // arm 2, copy 0: cos 0 × (−3)
}

// The levels' ring is laid around the world's origin and then carried to its first waypoint, so
// its generator must run before its follower.
TEST_F(SceneryWorld, TheNumberRingTemplateShowsItsRingAroundItsFirstWaypoint) {
  scene(json::array({point("Spot", {11.5f, 3.5f, 46}),
                     {{"template", "NumberRing"},
                      {"name", "Ring"},
                      {"override", {{"WaypointFollower", {{"waypoints", {"Spot", "Spot"}}}}}}}}));
  int shown = 0;
  for (engine::Transform* copy : childrenOf(at("Ring"))) {
    if (!copy->gameObject().activeSelf()) continue;  // the switched-off original
    ++shown;
    const Vec3 p = copy->position() - Vec3{11.5f, 3.5f, 46};
    EXPECT_NEAR(std::hypot(p.x, p.z), 3, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
  }
  EXPECT_EQ(shown, 14);
}

}  // namespace
}  // namespace scenerytest
