/*
 * Checks where the follow camera stands after whole frames, on levels where it is pinned to the
 * runner, on levels where it eases after it, and once the run is complete. The tests build a small
 * scene through `loadRig`, then move the runner or set a flag on its rules, run frames and read
 * the camera's position. The level index passed to `loadRig` chooses the kind of path, so it has
 * to be stored before the rig's first frame.
 */
#include "cameras/camera_follow_forward.h"

#include <cmath>

#include "player/trigger_controller.h"
#include "tests/player/scene_world.h"

namespace {

using nlohmann::json;
using playertest::obj;

struct ForwardRigWorld : playertest::SceneWorld {
  // The runner at (1, 0, 10), the camera at (0, 8, 0), and a game manager on the stored level.
  void loadRig(int level, json rig) {
    // The three target keys differ only in spelling and are separate fields. All name the runner,
    // so the expected positions hold whichever of them a branch follows.
    rig["type"] = "CameraFollowForward";
    rig["target"] = "Runner";
    rig["targetnew"] = "Runner";
    rig["TargetNew"] = "Runner";
    // The rules stay disabled: only their run state is read.
    load(json::array({obj("GameManager", json::array({{{"type", "GameManager"}}})),
                      obj("Runner", json::array({{{"type", "TriggerController"}, {"enabled", false}}}),
                          {{"position", {1, 0, 10}}}),
                      obj("Camera", json::array({rig}), {{"position", {0, 8, 0}}})}),
         {{"CurrentLevel", level}});
  }
  cameras::CameraFollowForward& rig() { return component<cameras::CameraFollowForward>("Camera"); }
  track::TriggerController& rules() { return component<track::TriggerController>("Runner"); }
  void moveRunner(engine::Vec3 p) { object("Runner").transform().setPosition(p); }
};

TEST_F(ForwardRigWorld, StraightPathFromLevelIndexTenKeepsTheStartOffset) {
  for (int level : {9, 10}) {
    SCOPED_TRACE(level);
    // gtest calls SetUp once per test, not per pass of this loop, so it is repeated by hand before
    // the next level is loaded.
    SetUp();
    loadRig(level, {{"Left", -2}, {"Right", 2}});
    frames(1);
    EXPECT_EQ(rig().IsStraightPath, level > 9);
    // The offset is camera minus runner: (0, 8, 0) - (1, 0, 10) = (-1, 8, -10).
    EXPECT_EQ(rig().OffsetNew, (engine::Vec3{-1, 8, -10}));
  }
}

struct StraightCase {
  engine::Vec3 runner;
  engine::Vec3 camera;
};

// The camera sits at the runner plus the start offset at once, its x held between the limits.
const StraightCase kStraight[] = {
    {{1, 0, 30}, {0, 8, 20}},
    {{5, 1, 40}, {2, 9, 30}},
    {{-9, 0, 50}, {-2, 8, 40}},
};

TEST_F(ForwardRigWorld, StraightPathPinsTheCameraToTheRunner) {
  loadRig(12, {{"Left", -2}, {"Right", 2}});
  // The offset is taken while the runner is still at its start; the moves below must not change
  // it.
  frames(1);
  for (const StraightCase& c : kStraight) {
    moveRunner(c.runner);
    frames(1);
    // For the runner at (5, 1, 40) the offset gives (4, 9, 30), and x is then cut to the right
    // limit, 2.
    EXPECT_EQ(position("Camera"), c.camera);
  }
}

TEST_F(ForwardRigWorld, OtherLevelsEaseAlongZOnly) {
  loadRig(3, {{"offsetnew", {0, 0, -10}}, {"smoothSpeed", 6}});
  frames(1);
  moveRunner({4, 3, 100});
  const float z0 = position("Camera").z;
  frames(1);
  const engine::Vec3 p = position("Camera");
  // The goal is 100 - 10 = 90, and one frame covers smoothSpeed / 60, a tenth of the gap: from z 0
  // the camera gets to 9.
  EXPECT_NEAR(p.z, z0 + (90 - z0) * (6.f / 60.f), 1e-3f);
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 8);
}

TEST_F(ForwardRigWorld, MissingTargetWarnsAndStandsStill) {
  loadRig(3, {});
  rig().target.reset();
  frames(3);
  EXPECT_GE(world->log().count("Camera target not set!"), 3u);
  EXPECT_EQ(position("Camera"), (engine::Vec3{0, 8, 0}));
}

struct SideViewCase {
  const char* name;
  json views;
  bool failed;
  float x;  // after one frame, from x = 0
};

const SideViewCase kSideViews[] = {
    {"left view", {{"IsLeft", true}}, false, -6.f / 60.f},
    {"right view", {{"IsRight", true}}, false, 6.f / 60.f},
    {"no view while failed", {{"IsLeft", true}}, true, 0},
};

TEST_F(ForwardRigWorld, SideViewsEaseXWhilePlaying) {
  for (const SideViewCase& c : kSideViews) {
    SCOPED_TRACE(c.name);
    SetUp();
    json rig = c.views;
    rig["sideposleft"] = -6;
    rig["sideposright"] = 6;
    rig["smoothSpeed"] = 0;  // keep z where it is
    loadRig(3, rig);
    rules().IsFail = c.failed;
    frames(1);
    // One frame covers a sixtieth of the way to 6 or -6, so x moves by 0.1 even with smoothSpeed
    // at 0.
    EXPECT_NEAR(position("Camera").x, c.x, 1e-4f);
  }
}

TEST_F(ForwardRigWorld, CompletedRunEasesBackToTheNormalView) {
  loadRig(3, {{"smoothSpeed", 0}, {"OrignalRot", {20, 0, 0}}});
  object("Camera").transform().setPosition({3, 2, 0});
  rules().Iscomplete = true;
  seconds(10);
  const engine::Vec3 p = position("Camera");
  EXPECT_NEAR(p.x, 0, 0.01f);
  EXPECT_NEAR(p.y, 8.3f, 0.01f);
  const engine::Quat r = object("Camera").transform().rotation(), want = engine::Quat::euler({20, 0, 0});
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1, not its sign.
  EXPECT_NEAR(std::fabs(r.x * want.x + r.y * want.y + r.z * want.z + r.w * want.w), 1, 1e-4f);
}

}  // namespace
