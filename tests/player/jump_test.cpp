/*
 * Builds small scenes from JSON, lets simulated time pass and compares where objects end up with
 * positions worked out by hand. The jump tests call a component's method after the first frame and
 * then sample the motion, while the landing, waypoint and ground tests let the components act on
 * their own. Time advances by frames, physics steps or seconds, and several checks depend on the
 * exact count at 60 frames a second. Tests that loop over cases call SetUp again before each load,
 * because gtest runs it just once per test. The slope calculation is a static function and is
 * tested without a scene.
 */
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "player/ground_movers.h"
#include "player/jump_animation.h"
#include "player/object_mover.h"
#include "tests/player/scene_world.h"

namespace {

using nlohmann::json;
using playertest::obj;

using JumpWorld = playertest::SceneWorld;

// Builds a player that stands at y = 1, so the heights expected below are 1 plus the rise.
// `fields` is taken by value because the type and the row path are added to it.
json jumper(json fields = json::object(), engine::Vec3 facing = {}) {
  fields["type"] = "JumpAnimation";
  // Tests for the key and not for its value: an explicit null stays null, which is how a test asks
  // for a jumper without its row.
  if (!fields.contains("NumbersParent")) fields["NumbersParent"] = "Player/Numbers";
  return obj("Player", json::array({fields}),
             {{"position", {0, 1, 0}},
              {"rotation", {facing.x, facing.y, facing.z}},
              {"children", json::array({{{"name", "Numbers"}}})}});
}

// The rotation that takes `from` to `to`, as seen in the world.
engine::Quat turnBetween(engine::Quat from, engine::Quat to) { return to * from.inverse(); }

// At yaw 0 the row's own right axis and the world's are the same, so that pass alone could not
// tell them apart. At yaw 90 they differ, and a flip about the row's own axis would fail.
TEST_F(JumpWorld, JumpRisesByTheHeightWhileTheRowFlipsOnceAboutTheWorldRightAxis) {
  for (float yaw : {0.f, 90.f}) {
    SCOPED_TRACE(yaw);
    SetUp();
    load(json::array({jumper({{"jumpHeight", 3}, {"speedrot", 0.5}, {"jumpDuration", 1}}, {0, yaw, 0})}));
    frames(1);
    engine::Transform& row = object("Player/Numbers").transform();
    const engine::Quat takeOff = row.rotation();
    component<player::JumpAnimation>("Player").Jump();
    seconds(0.25);
    EXPECT_GT(position("Player").y, 1);
    EXPECT_LT(position("Player").y, 4);
    // Sampled in mid-flight, since after a full turn the rotation would look the same as no turn
    // at all.
    const engine::Quat turned = turnBetween(takeOff, row.rotation());
    const engine::Vec3 axis = turned * engine::Vec3::right(), up = turned * engine::Vec3::up();
    EXPECT_NEAR(axis.x, 1, 1e-4f) << "the turn is about world x";
    // An unturned row would also keep world right in place and pass the axis check. An up.y below
    // 0.99 demands a tilt of more than about 8 degrees.
    EXPECT_LT(up.y, 0.99f) << "the row has turned";
    seconds(0.3);
    // 0.55 s after take-off the whole rise, 1 + 3 = 4, has to be done, although jumpDuration is 1.
    EXPECT_NEAR(position("Player").y, 4, 1e-4f);
    seconds(0.5);
    const engine::Quat end = turnBetween(takeOff, row.rotation());
    // A quaternion and its negative are the same rotation. A turn of 360 degrees gives w =
    // cos(180) = -1, hence the absolute value.
    EXPECT_NEAR(std::fabs(end.w), 1, 1e-4f) << "one full turn ends where it began";
  }
}

TEST_F(JumpWorld, JumpWithoutItsRowStillRisesAndLogsTheMissingReference) {
  load(json::array({jumper({{"NumbersParent", nullptr}})}));
  frames(1);
  component<player::JumpAnimation>("Player").Jump();
  // Looked for before any time passes, so the message has to come from the Jump call itself.
  EXPECT_TRUE(logStartsWith("Null Reference Exception: "));
  seconds(1.1);
  // No jumpHeight is given, so this also pins the default rise of 2: 1 + 2 = 3.
  EXPECT_NEAR(position("Player").y, 3, 1e-4f);
}

TEST_F(JumpWorld, EveryJumpRisesByTheCurrentHeight) {
  load(json::array({jumper({{"speedrot", 0.2}})}));
  frames(1);
  auto& jump = component<player::JumpAnimation>("Player");
  // Set after loading, so the component has to read the field when it jumps rather than keep a
  // value from its start.
  jump.jumpHeight = 20;  // a long-jump pad
  jump.Jump();
  seconds(0.5);
  jump.Jump();
  seconds(0.5);
  // The second jump starts from where the first one ended: 1 + 20 = 21, then 21 + 20 = 41. Nothing
  // brings the player down in between.
  EXPECT_NEAR(position("Player").y, 41, 1e-3f);
}

TEST_F(JumpWorld, BounceRisesByTheBounceHeight) {
  load(json::array({jumper({{"bounceHeight", 0.5}, {"bounceDuration", 0.4}})}));
  frames(1);
  component<player::JumpAnimation>("Player").NumberBounce();
  seconds(0.2);
  // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 at half time, so y is about 1 + 0.5 * 0.75 = 1.375. A
  // linear rise would be at 1.25.
  EXPECT_GT(position("Player").y, 1.25f) << "out-quad: more than half the rise at half time";
  seconds(0.3);
  EXPECT_NEAR(position("Player").y, 1.5f, 1e-4f);
}

// The times count from the start and not from the row before, so the rows have to be in ascending
// order.
struct HopCase {
  double at;     // seconds after the start
  float height;  // above the start
};

// Rise in 1 s, stay 2 s, come down in 1 s, stay 2 s, and again.
const HopCase kHop[] = {{0.5, 0.5f}, {1.5, 1}, {2.9, 1}, {3.5, 0.5f}, {4.5, 0}, {5.9, 0}, {7.5, 1}, {8.9, 1}};

TEST_F(JumpWorld, CrowdFigureHopsForEver) {
  load(json::array({obj("Figure", json::array({{{"type", "JumpController"}}}), {{"position", {2, 0, 5}}})}));
  frames(1);
  component<player::JumpController>("Figure").StartAnim();
  double elapsed = 0;
  for (const HopCase& c : kHop) {
    // Advances by the difference to the previous sample. One cycle lasts 6 s, so the rows at 7.5
    // and 8.9 repeat those at 1.5 and 2.9 and prove that the hop loops.
    seconds(c.at - elapsed);
    elapsed = c.at;
    const engine::Vec3 p = position("Figure");
    // The figure covers 1 unit in 1 s, about 0.017 a frame on average, so the tolerance allows for
    // roughly two frames of drift.
    EXPECT_NEAR(p.y, c.height, 0.04f) << "at " << c.at;
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.z, 5);
  }
}

// The player's own speed is 0, so whatever motion the test sees comes from the landing zone.
struct LandingWorld : playertest::SceneWorld {
  void SetUp() override {
    SceneWorld::SetUp();
    json player = obj("Player",
                      json::array({{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                                   {{"type", "BoxCollider"}},
                                   {{"type", "ObjectMover"}, {"moveSpeed", 0}}}),
                      {{"tag", "PlayerNo"}, {"position", {0, 0, 0}}});
    // The trigger is 4 long and centred at z = 1, so it reaches from -1 to 3 and already holds the
    // player at the origin. The target point lies well ahead, outside the box.
    json zone =
        obj("Landing",
            json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {4, 4, 4}}},
                         {{"type", "ObjectJumpPostioning"}, {"JumpPos", "Landing/Point"}, {"Player", "Player"}}}),
            {{"position", {0, 0, 1}}, {"children", json::array({{{"name", "Point"}, {"position", {0, 0, 9}}}})}});
    load(json::array({player, zone}));
  }
};

TEST_F(LandingWorld, LandingZoneHoldsThePlayerAndPullsItToThePoint) {
  steps(1);
  auto& mover = component<player::ObjectMover>("Player");
  EXPECT_TRUE(world->log().contains("Jumpfalse"));
  EXPECT_FALSE(mover.enabled());
  float last = engine::distance(position("Player"), position("Landing/Point"));
  // Five samples over 30 frames, about half a second. The comparison is strict, so the pull has to
  // be still under way at the last sample.
  for (int i = 0; i < 5; ++i) {
    frames(6);
    const float now = engine::distance(position("Player"), position("Landing/Point"));
    EXPECT_LT(now, last);
    last = now;
  }
  seconds(1.5);
  EXPECT_TRUE(mover.enabled()) << "forward motion is back after 1.5 s";
  EXPECT_FALSE(component<player::ObjectJumpPostioning>("Landing").pulling());
}

using RampWorld = playertest::SceneWorld;

TEST_F(RampWorld, WaypointLoop) {
  struct Case {
    const char* name;
    json points;
    // 150 frames at speed 2 from the origin: one step a frame, one more when it first runs and
    // one more at once on every arrival.
    engine::Vec3 after;
  };
  // For the two-point row: 150 frames, one first step and two arrivals make 153 steps of 2/60, or
  // 5.1 units. Out and back uses up 4, which leaves the mover at z = 1.1 on its second way out.
  const Case cases[] = {
      {"no points: stays", json::array(), {0, 0, 0}},
      {"one point: stays on it", json::array({{0, 0, 2}}), {0, 0, 2}},
      {"two points: goes back and forth", json::array({{0, 0, 2}, {0, 0, 0}}), {0, 0, 153 * 2 / 60.f - 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    load(json::array({obj(
        "Mover", json::array({{{"type", "CurvedRampMovement"}, {"moveSpeed", 2}, {"rampCenterPoints", c.points}}}))}));
    seconds(2.5);
    const engine::Vec3 p = position("Mover");
    EXPECT_NEAR(p.z, c.after.z, 1e-3f);
    EXPECT_FLOAT_EQ(p.x, c.after.x);
  }
}

struct SlopeCase {
  engine::Vec3 normal;
  engine::Vec3 direction;
};

// Each direction is forward with its part along the normal removed, then scaled to length one. For
// the climb, (0, 0, 1) becomes (0, 0.5, 0.5) and then (0, 0.707, 0.707). Against a wall nothing is
// left, and the result has to be zero rather than a division by zero length.
const SlopeCase kSlopes[] = {
    {{0, 1, 0}, {0, 0, 1}},                                           // flat ground: straight on
    {{0, 0.70710678f, -0.70710678f}, {0, 0.70710678f, 0.70710678f}},  // climbing
    {{0, 0.70710678f, 0.70710678f}, {0, -0.70710678f, 0.70710678f}},  // going down
    {{0, 0, 0}, {0, 0, 1}},                                           // no normal: forward unchanged
    {{0, 0, -1}, {0, 0, 0}},                                          // a wall ahead: no push
};

TEST(MoveOnRamp, PushesAlongTheSurface) {
  for (const SlopeCase& c : kSlopes) {
    const engine::Vec3 d = player::MoveOnRamp::slopeDirection(c.normal);
    EXPECT_NEAR(d.x, c.direction.x, 1e-5f);
    EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
    EXPECT_NEAR(d.z, c.direction.z, 1e-5f);
  }
}

// The box is 1 high and centred at -0.5, which puts its top at y = 0. Heights in the tests below
// can be read as distances from the ground.
json ground() {
  return obj("Ground", json::array({{{"type", "BoxCollider"}, {"size", {20, 1, 20}}}}), {{"position", {0, -0.5, 0}}});
}

TEST_F(RampWorld, KeepsAnObjectJustAboveTheGround) {
  load(json::array({ground(), obj("Crate", json::array({{{"type", "KeepObjectOnGround"}, {"offsetFromGround", 0.1}}}),
                                  {{"position", {1, 0.8, 2}}})}));
  steps(2);
  // The crate drops from 0.8 to the ground at 0 plus its offset of 0.1.
  EXPECT_NEAR(position("Crate").y, 0.1f, 1e-4f);
  object("Crate").transform().setPosition({1, 3, 2});
  steps(2);
  EXPECT_NEAR(position("Crate").y, 3, 1e-4f) << "out of reach of the ray: left alone";
}

TEST_F(RampWorld, RampPushAddsForceAlongTheSurface) {
  load(json::array({ground(), obj("Ball",
                                  json::array({{{"type", "Rigidbody"}, {"useGravity", false}},
                                               {{"type", "MoveOnRamp"}, {"slideForce", 10}}}),
                                  {{"position", {0, 0.5, 0}}})}));
  seconds(0.5);
  EXPECT_TRUE(world->log().contains("RayCastHere"));
  // Gravity is off and the ground is flat, so the speed along z can come from the push alone.
  EXPECT_GT(component<engine::Rigidbody>("Ball").velocity.z, 1);
}

}  // namespace
