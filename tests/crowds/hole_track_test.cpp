// The hole track: the crowd walks on over the holes, an empty crowd is no failure, and the last
// figure down completes the level once.
#include "crowds/hole_track.h"

#include "engine/mesh/mesh_filter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/crowds/crowd_world.h"

namespace crowdtest {
namespace {

struct HoleTrack : CrowdWorld {
  engine::GameObject* crowd() { return track("Holes/Crowd"); }
  crowds::HoleTrackPlayerControl& control() { return *crowd()->getComponent<crowds::HoleTrackPlayerControl>(); }
};

TEST_F(HoleTrack, CrowdWalksOnAndTheLastFigureDownCompletesOnce) {
  load(holeLevel(), 5);
  EXPECT_FALSE(control().enabled());
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 2));
  EXPECT_TRUE(control().enabled());
  EXPECT_TRUE(track("Holes/Sparkle")->activeSelf());
  const float z0 = crowd()->transform().position().z;
  seconds(1.1);
  EXPECT_NEAR(crowd()->transform().position().z - z0, 5 * 1.1, 0.2);
  // animall frees the figures' fall.
  EXPECT_EQ(players().AllEnemies.back()->getComponent<engine::Rigidbody>()->drag, 0);
  ASSERT_TRUE(runUntil([&] { return players().AllEnemies.empty(); }, 20));
  EXPECT_EQ(logCount("All Are Down"), 1);
  EXPECT_EQ(currentLevel(), 1);
  EXPECT_FALSE(control().enabled());
  seconds(3);
  EXPECT_FALSE(rules().IsFail);  // an empty hole-track crowd is no failure
  EXPECT_EQ(reloads(), 0u);
  EXPECT_EQ(currentLevel(), 1);
  EXPECT_EQ(sentCount("Complete_level_1"), 1);
  EXPECT_EQ(plays("Win"), 1u);
}

TEST_F(HoleTrack, FigureAlreadyDownDoesNotCountAgain) {
  load(holeLevel(), 5);
  keep(players().AllEnemies, 2);
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 2));
  frames(1);
  engine::GameObject& first = *players().AllEnemies[0];
  engine::GameObject& second = *players().AllEnemies[1];
  auto& hole = *track("Holes/Hole")->getComponent<engine::Collider>();
  auto& end = *track("Holes/End")->getComponent<engine::Collider>();
  first.getComponent<crowds::HoleSplitPlayer>()->onTriggerEnter(hole);
  EXPECT_EQ(players().AllEnemies.size(), 1u);
  // Falling on through the volume past the end, while the other figure still walks.
  first.getComponent<crowds::HoleSplitPlayer>()->onTriggerEnter(end);
  EXPECT_EQ(logCount("All Are Down"), 0);
  EXPECT_EQ(currentLevel(), 0);
  second.getComponent<crowds::HoleSplitPlayer>()->onTriggerEnter(end);
  EXPECT_EQ(logCount("All Are Down"), 1);
  EXPECT_EQ(currentLevel(), 1);
}

TEST_F(HoleTrack, FiguresThatDropFallIntoTheDarkOutOfSight) {
  load(holeLevel(), 5);
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 2));
  const crowds::FigureList figures = players().AllEnemies;
  ASSERT_TRUE(runUntil([&] { return players().AllEnemies.empty(); }, 20));
  seconds(1.5);
  // The pit under the hole and the drop past the end: looks only, a figure falls through them
  // and stays hidden below their floors from the camera above.
  std::vector<engine::Bounds> floors;
  for (const char* name : {"Holes/PitFloor", "Holes/DropFloor"}) {
    ASSERT_NE(track(name), nullptr) << name;
    EXPECT_EQ(track(name)->getComponent<engine::Collider>(), nullptr) << name;
    floors.push_back(track(name)->getComponent<engine::MeshFilter>()->bounds());
  }
  for (const auto& f : figures) {
    const engine::Vec3 p = f->transform().position();
    bool hidden = false;
    for (const auto& b : floors)
      hidden |= std::abs(p.x - b.center.x) < b.size.x / 2 && std::abs(p.z - b.center.z) < b.size.z / 2 &&
                p.y + 1 < b.center.y - b.size.y / 2;  // head and all below the floor
    EXPECT_TRUE(hidden) << f->name << " at " << p.x << ", " << p.y << ", " << p.z;
  }
}

}  // namespace
}  // namespace crowdtest
