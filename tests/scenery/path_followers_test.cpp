// Followers: a path needs two points; waypoints are visited in a loop without end; the player's
// follower keeps to its own x.
#include "scenery/path_followers.h"

#include "tests/scenery/scenery_world.h"

namespace scenerytest {
namespace {

// Moves objects along points for a known number of frames at 60 a second and checks where they are
// and what was logged. The waypoint tests share this triangle, whose walker starts away from it;
// scene() has already put the walker on P0 when it returns, so their loops see only ordinary
// walking.
json waypointLoop(float speed) {
  return json::array(
      {SceneryWorld::point("P0", {0, 0, 0}),
       SceneryWorld::point("P1", {4, 0, 0}),
       SceneryWorld::point("P2", {4, 0, 4}),
       {{"name", "Walker"},
        {"position", {-3, 0, -3}},
        {"components", {{{"type", "WaypointFollower"}, {"waypoints", {"P0", "P1", "P2"}}, {"moveSpeed", speed}}}}}});
}

TEST_F(SceneryWorld, WaypointsAreVisitedInTurnAndRoundAgainWithoutStopping) {
  scene(waypointLoop(5));
  auto& walker = component<scenery::WaypointFollower>("Walker");
  // The first run jumps to the first waypoint, which is then reached at once.
  std::vector<int> visits{walker.currentWaypoint()};
  // Looking once a frame misses no visit: the shortest leg, 4 at 5 a second, lasts 48 frames.
  for (int i = 0; i < 60 * 12; ++i) {
    framesAt(60, 1);
    if (walker.currentWaypoint() != visits.back()) visits.push_back(walker.currentWaypoint());
  }
  // One lap is 4 + 4 + 5.66 = 13.66 at 5 a second: four laps in twelve seconds.
  ASSERT_GE(visits.size(), 12u);
  for (size_t i = 1; i < visits.size(); ++i) EXPECT_EQ(visits[i], (visits[i - 1] + 1) % 3) << "visit " << i;
  const engine::Vec3 p = at("Walker").transform().position();
  EXPECT_FALSE(p == engine::Vec3(0, 0, 0) || p == engine::Vec3(4, 0, 0) || p == engine::Vec3(4, 0, 4))
      << "still on the move";
}

TEST_F(SceneryWorld, AWaypointWalkerNeverStepsFartherThanItsSpeedAllows) {
  scene(waypointLoop(3));
  engine::Vec3 last = at("Walker").transform().position();
  EXPECT_EQ(last, (engine::Vec3{0, 0, 0}));
  // 200 frames at 3 a second cover about 10 units, so the corners at 4 and 8 are included in the
  // check.
  for (int i = 0; i < 200; ++i) {
    framesAt(60, 1);
    const engine::Vec3 now = at("Walker").transform().position();
    EXPECT_LE(engine::distance(now, last), 3.f / 60 + 1e-4f);
    last = now;
  }
}

TEST_F(SceneryWorld, APathOfOnePointOnlyWarnsAndStaysPut) {
  scene(json::array({point("Only", {5, 0, 5}),
                     {{"name", "Mover"},
                      {"position", {1, 2, 3}},
                      {"components", {{{"type", "FollowPath"}, {"pathPoints", {"Only"}}, {"duration", 1}}}}}}));
  // 1.5 seconds, longer than the duration of 1, so a walk that had begun would have ended and been
  // logged.
  framesAt(60, 90);
  EXPECT_TRUE(logged("Path requires at least two points."));
  EXPECT_FALSE(logged("Path completed."));
  EXPECT_EQ(at("Mover").transform().position(), (engine::Vec3{1, 2, 3}));
}

// The start is not a path point, so two points make two legs: origin to A, then A to B. The
// duration is per leg: 30 frames give x = 1, 90 give z = 2, and the path ends after 120.
TEST_F(SceneryWorld, APathIsWalkedOneLegAtATimeAndTold) {
  scene(json::array(
      {point("A", {2, 0, 0}),
       point("B", {2, 0, 4}),
       {{"name", "Mover"}, {"components", {{{"type", "FollowPath"}, {"pathPoints", {"A", "B"}}, {"duration", 1}}}}}}));
  framesAt(60, 30);
  const engine::Vec3 half = at("Mover").transform().position();
  EXPECT_NEAR(half.x, 1, 0.05f);  // linear: half way along the first leg
  EXPECT_NEAR(half.z, 0, 1e-4f);
  framesAt(60, 60);
  EXPECT_NEAR(at("Mover").transform().position().z, 2, 0.05f);
  EXPECT_FALSE(logged("Path completed."));
  framesAt(60, 35);
  EXPECT_EQ(at("Mover").transform().position(), (engine::Vec3{2, 0, 4}));
  EXPECT_TRUE(logged("Path completed."));
}

TEST_F(SceneryWorld, ThePlayersFollowerKeepsToItsOffsetAcrossTheTrack) {
  scene(json::array({point("Runner", {6, 1, 20}),
                     {{"name", "Follower"},
                      {"components", {{{"type", "FollowPlayer"}, {"player", "Runner"}, {"offset", {-2, 3, -5}}}}}}}));
  // Twenty seconds, to let the follower settle before it is measured.
  framesAt(60, 60 * 20);
  const engine::Vec3 p = at("Follower").transform().position();
  // Only x ignores the runner: it is the offset's -2, not 6 - 2 = 4, while y is 1 + 3 and z is 20
  // - 5.
  EXPECT_NEAR(p.x, -2, 0.05f);
  EXPECT_NEAR(p.y, 4, 0.05f);
  EXPECT_NEAR(p.z, 15, 0.05f);
}

}  // namespace
}  // namespace scenerytest
