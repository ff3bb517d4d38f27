/*
 * Checks a camera that closes a percentage of its gap to a followed object on each physics step,
 * with a separate rate per axis. The camera starts at the origin, so the expected positions follow
 * directly from the target's coordinates and the offsets. Other tests take the target away, before
 * or during the run, and expect the camera to stand still and log once per step. The booster tilt
 * is tested apart from the follow and is advanced by frames.
 */
#include "cameras/camera_follow.h"

#include "tests/player/scene_world.h"

namespace {

using nlohmann::json;
using playertest::obj;

// The rig is given no target of its own; the Player tag on the runner is what the follow can find
// it by.
struct CameraFollowWorld : playertest::SceneWorld {
  // A camera at the origin and the followed object at (10, 2, 100).
  void loadRig(json rig) {
    rig["type"] = "CameraFollow";
    load(json::array({obj("Runner", json::array(), {{"tag", "Player"}, {"position", {10, 2, 100}}}),
                      obj("Camera", json::array({rig}))}));
  }
  cameras::CameraFollow& rig() { return component<cameras::CameraFollow>("Camera"); }
};

struct RateCase {
  const char* name;
  float rate;      // the same on every axis
  float fraction;  // of the gap closed in one physics step
};

// The rate is a percentage held between 0 and 100: 250 acts as 100 and lands on the goal without
// overshooting, and -30 acts as 0 instead of backing away.
const RateCase kRates[] = {
    {"1 closes 1 %", 1, 0.01f},          {"20 closes 20 %", 20, 0.2f},     {"100 snaps", 100, 1},
    {"above 100 counts as 100", 250, 1}, {"below 0 stands still", -30, 0},
};

// Each axis closes its own share of the gap to the target plus the offsets, once per physics step.
TEST_F(CameraFollowWorld, ClosesTheGapByTheRatePerStep) {
  for (const RateCase& c : kRates) {
    SCOPED_TRACE(c.name);
    SetUp();
    loadRig({{"followSpeedX", c.rate},
             {"followSpeedY", c.rate},
             {"followSpeedZ", c.rate},
             {"yOffset", 8},
             {"zOffset", -20}});
    steps(1);
    const engine::Vec3 p = position("Camera");
    // At rate 20 one step gives x = 10 * 0.2 = 2, y = 10 * 0.2 = 2 and z = 80 * 0.2 = 16.
    EXPECT_NEAR(p.x, 10 * c.fraction, 1e-4f);
    EXPECT_NEAR(p.y, (2 + 8) * c.fraction, 1e-4f);
    EXPECT_NEAR(p.z, (100 - 20) * c.fraction, 1e-4f);
  }
}

// Each step works on the gap that is left, so two steps at 50 leave a quarter of it and x is 7.5,
// not 10. At 10, y leaves 0.81 of its gap of 2 and reaches 0.38.
TEST_F(CameraFollowWorld, AxesEaseAtTheirOwnRates) {
  loadRig({{"followSpeedX", 50}, {"followSpeedY", 10}, {"followSpeedZ", 150}, {"zOffset", -30}});
  steps(2);
  const engine::Vec3 p = position("Camera");
  EXPECT_NEAR(p.x, 10 * (1 - 0.5f * 0.5f), 1e-4f);
  EXPECT_NEAR(p.y, 2 * (1 - 0.9f * 0.9f), 1e-4f);
  EXPECT_NEAR(p.z, 70, 1e-4f) << "snapped to the target's z plus the offset";
  EXPECT_EQ(object("Camera").transform().rotation(), engine::Quat{}) << "the follow leaves the rotation alone";
}

TEST_F(CameraFollowWorld, FindsTheObjectTaggedPlayer) {
  loadRig({{"followSpeedZ", 100}});
  frames(1);
  ASSERT_TRUE(rig().target);
  EXPECT_EQ(rig().target->name, "Runner");
}

TEST_F(CameraFollowWorld, MissingTargetLogsEveryStepAndStandsStill) {
  // Turning followPlayerDefault off leaves the target unset even though a tagged runner is in the
  // scene.
  loadRig({{"followPlayerDefault", false}, {"followSpeedZ", 100}});
  steps(5);
  EXPECT_EQ(world->log().count("ameraFollow:  NO TARGET FOUND"), 5u);
  EXPECT_EQ(position("Camera"), (engine::Vec3{0, 0, 0}));
}

// A destroyed target must count as a missing one. The exact count of 3 also shows that the step
// before the destruction logged nothing.
TEST_F(CameraFollowWorld, TargetDestroyedDuringTheRunStopsTheFollow) {
  loadRig({{"followSpeedZ", 100}});
  steps(1);
  world->destroy(&object("Runner"));
  const engine::Vec3 before = position("Camera");
  steps(3);
  EXPECT_EQ(position("Camera"), before);
  EXPECT_EQ(world->log().count("ameraFollow:  NO TARGET FOUND"), 3u);
}

// No target is set here, so the tilt must work without the follow.
TEST_F(CameraFollowWorld, BoosterTiltKeepsTurningForTheRestOfTheLevel) {
  loadRig({{"followPlayerDefault", false}, {"rotboster", {38, 0, 0}}});
  const engine::Quat tilt = engine::Quat::euler({38, 0, 0});
  frames(30);
  EXPECT_FLOAT_EQ(engine::angleBetween(object("Camera").transform().rotation(), engine::Quat{}), 0)
      << "no tilt before a booster";
  rig().IsBooster = true;
  // The camera has not turned yet, so this is the full angle to the tilt.
  float last = engine::angleBetween(object("Camera").transform().rotation(), tilt);
  for (int second = 0; second < 3; ++second) {
    frames(20);
    const float now = engine::angleBetween(object("Camera").transform().rotation(), tilt);
    // Strictly less, so the turn must still be under way in each of the three rounds of 20 frames;
    // stopping early or arriving exactly before the last round would fail.
    EXPECT_LT(now, last) << "after " << second;
    last = now;
  }
  EXPECT_LT(last, 0.5f);
}

}  // namespace
