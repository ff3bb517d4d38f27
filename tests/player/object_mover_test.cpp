/*
 * Checks the player's forward run and its sideways steering by finger. The run advances with
 * physics steps of 0.02 s and the steering with frames, so tests use steps for distance and frames
 * for drags. The mover loads disabled; enabling it takes the level's speed, so a test that wants
 * another speed sets it after enabling. The drag direction is read from the shared session, not
 * from the component.
 */
#include "player/object_mover.h"

#include <set>

#include "engine/input/input.h"
#include "player/trigger_controller.h"
#include "tests/player/scene_world.h"

namespace {

using nlohmann::json;
using playertest::obj;

struct MoverWorld : playertest::SceneWorld {
  // The player at the origin facing +z with its steering off, beside a level of speed 6. The
  // rules stay disabled: the motion only reads whether the run is complete.
  void loadPlayer(json mover = json::object(), json extra = json::object(), bool withLevel = true) {
    mover["type"] = "ObjectMover";
    // Left off so that each test chooses when the run starts, or that it never does.
    mover["enabled"] = false;
    json objects =
        json::array({obj("Player", json::array({mover, {{"type", "TriggerController"}, {"enabled", false}}}), extra)});
    if (withLevel) objects.push_back(obj("Level", json::array({{{"type", "LevelManager"}, {"Playerspeed", 6}}})));
    load(objects);
    frames(1);
  }
  player::ObjectMover& mover() { return component<player::ObjectMover>("Player"); }
  track::TriggerController& rules() { return component<track::TriggerController>("Player"); }
  // Drags one finger by dx pixels over ten frames; returns the directions reported meanwhile.
  std::set<int> drag(float dx) {
    // The drag takes ten frames and the loop runs fourteen, so the last ones are idle and let the
    // reported direction fall back to 0.
    world->input().scriptDrag(dx, 0, 10);
    std::set<int> seen;
    for (int i = 0; i < 14; ++i) {
      frames(1);
      // Read after every frame, because the value describes that frame's movement only and would
      // be 0 again by the end of the loop.
      seen.insert(player::ObjectMover::session(*world).HorizontalInput);
    }
    return seen;
  }
};

struct ForwardCase {
  const char* name;
  engine::Vec3 facing;  // euler degrees
  engine::Vec3 after;   // one second of physics steps
};

// Speed 6 for one second gives 6 units along the facing, and a yaw of 90 degrees turns +z into +x.
const ForwardCase kForward[] = {
    {"along +z", {0, 0, 0}, {0, 0, 6}},
    {"turned right", {0, 90, 0}, {6, 0, 0}},
    {"turned round", {0, 180, 0}, {0, 0, -6}},
};

TEST_F(MoverWorld, RunsAlongItsFacingAtTheLevelSpeed) {
  for (const ForwardCase& c : kForward) {
    SCOPED_TRACE(c.name);
    SetUp();
    loadPlayer({}, {{"rotation", {c.facing.x, c.facing.y, c.facing.z}}});
    mover().setEnabled(true);
    EXPECT_FLOAT_EQ(mover().moveSpeed, 6) << "enabling takes the level's speed";
    steps(50);
    const engine::Vec3 p = position("Player");
    EXPECT_NEAR(p.x, c.after.x, 1e-3f);
    EXPECT_NEAR(p.y, c.after.y, 1e-3f);
    EXPECT_NEAR(p.z, c.after.z, 1e-3f);
  }
}

TEST_F(MoverWorld, NewSpeedTakesEffectAtTheNextStepAndZeroStops) {
  loadPlayer();
  mover().setEnabled(true);
  steps(10);
  mover().moveSpeed = 20;
  steps(10);
  // Ten steps are 0.2 s: 6 * 0.2 = 1.2 and 20 * 0.2 = 4, together 5.2. The ten steps at speed zero
  // must add nothing to that.
  EXPECT_NEAR(position("Player").z, 6 * 0.2f + 20 * 0.2f, 1e-3f);
  mover().moveSpeed = 0;
  steps(10);
  EXPECT_NEAR(position("Player").z, 5.2f, 1e-3f);
}

// With no level to supply a speed, enabling keeps the scene's 4, which makes 4 units in one
// second.
TEST_F(MoverWorld, WithoutALevelTheSceneSpeedStays) {
  loadPlayer({{"moveSpeed", 4}}, json::object(), false);
  mover().setEnabled(true);
  steps(50);
  EXPECT_NEAR(position("Player").z, 4, 1e-3f);
}

// For an enabled mover the drag alone would be worth 3 units sideways.
TEST_F(MoverWorld, DisabledMoverNeitherRunsNorSteers) {
  loadPlayer();
  drag(300);
  steps(20);
  EXPECT_EQ(position("Player"), (engine::Vec3{0, 0, 0}));
}

struct SteerCase {
  const char* name;
  float dx;  // pixels, one finger
  float startX;
  float rightLimit;
  bool complete;
  float endX;
  int direction;  // what HorizontalInput reported during the drag
};

// One pixel is 0.01 units: -250 pixels from x 1 end at 1 - 2.5 = -1.5, and -2000 would reach -20
// but stop at -7.6. A start at 9 lies outside the limits, and the first move brings it back to
// 7.6.
const SteerCase kSteer[] = {
    {"300 pixels at 0.01 move 3 units", 300, 0, 7.6f, false, 3, 1},
    {"never past the right limit", 300, 0, 2, false, 2, 1},
    {"left by 250 pixels", -250, 1, 7.6f, false, -1.5f, -1},
    {"never past the left limit", -2000, 0, 7.6f, false, -7.6f, -1},
    {"outside the limits the next move clamps back", 10, 9, 7.6f, false, 7.6f, 1},
    {"a completed run does not steer but still reports", 300, 0, 7.6f, true, 0, 1},
};

TEST_F(MoverWorld, OneFingerSteersBetweenTheLimits) {
  for (const SteerCase& c : kSteer) {
    SCOPED_TRACE(c.name);
    SetUp();
    loadPlayer({{"SwapRightLimit", c.rightLimit}}, {{"position", {c.startX, 0, 0}}});
    mover().setEnabled(true);
    // Has to follow the enabling, which would otherwise put the level's 6 back. At zero only the
    // steering can move the player.
    mover().moveSpeed = 0;
    rules().Iscomplete = c.complete;
    const std::set<int> seen = drag(c.dx);
    EXPECT_NEAR(position("Player").x, c.endX, 1e-4f);
    // 0 comes from the idle frames; a single frame reported in the opposite direction would add a
    // third value and fail.
    EXPECT_EQ(seen, (std::set<int>{0, c.direction}));
    EXPECT_EQ(player::ObjectMover::session(*world).HorizontalInput, 0) << "nothing moved on the last frame";
  }
}

// Both fingers travel 250 pixels, enough for 2.5 units with one finger, so x staying at 0 shows
// that a second finger blocks steering.
TEST_F(MoverWorld, TwoFingersDoNothing) {
  loadPlayer();
  mover().setEnabled(true);
  mover().moveSpeed = 0;
  engine::Input& in = world->input();
  in.pressFinger(0, {100, 100});
  in.pressFinger(1, {300, 100});
  frames(1);
  // Starts at 1 because the frame above already handled the presses at their starting points, so
  // every pass is a real movement of 50 pixels.
  for (int i = 1; i <= 5; ++i) {
    in.moveFinger(0, {100.f + 50 * i, 100});
    in.moveFinger(1, {300.f + 50 * i, 100});
    frames(1);
    EXPECT_EQ(player::ObjectMover::session(*world).HorizontalInput, 0);
  }
  EXPECT_FLOAT_EQ(position("Player").x, 0);
}

// Starts away from zero in y and z, so a steering move that reset either one would show; 100
// pixels change x by 1 alone.
TEST_F(MoverWorld, HeightAndDepthStayWhileSteering) {
  loadPlayer({}, {{"position", {0, 1.5, 4}}});
  mover().setEnabled(true);
  mover().moveSpeed = 0;
  drag(100);
  const engine::Vec3 p = position("Player");
  EXPECT_NEAR(p.x, 1, 1e-4f);
  EXPECT_FLOAT_EQ(p.y, 1.5f);
  EXPECT_FLOAT_EQ(p.z, 4);
}

}  // namespace
