/*
 * Checks rigid body motion and contact response by stepping small scenes and comparing positions,
 * velocities and logged contacts with results worked out by hand. A test builds its boxes or
 * spheres through the physics fixture, sets velocities, forces or constraints on the bodies,
 * steps, and then reads the transforms back. The expected numbers rely on a step of 0.02 s.
 * Contact lines pile up in the fixture until take() hands them over, so when it is called decides
 * which steps a count covers. Tests that loop over a table make a new fixture for each case, so
 * nothing carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_world.h"

using engine::Vec3;
using Lines = std::vector<std::string>;

namespace {

class Bodies : public testing::Test, protected test::PhysicsFixture {
 protected:
  // Needs an object that has a BoxCollider, since the result is used unchecked.
  static void slippery(engine::GameObject* go) { go->getComponent<engine::BoxCollider>()->friction = 0; }
};

// A box pushed along the ground slides v² / (2 μ g) before friction stops it; on ice it goes on.
TEST_F(Bodies, FrictionStopsASlidingBox) {
  struct Case {
    float groundFriction, boxFriction;
    float expectedSlide;  // -1: still sliding at the start speed
  };
  const float g = 9.81f;
  // The 9 is v² for the push at speed 3. The second case expects the mean of the two frictions,
  // (0.2 + 0.6) / 2 = 0.4, which gives a slide of about 1.15; the first gives about 0.76.
  const Case cases[] = {{0.6f, 0.6f, 9 / (2 * 0.6f * g)}, {0.2f, 0.6f, 9 / (2 * 0.4f * g)}, {0, 0, -1}};
  for (const Case& c : cases) {
    test::PhysicsFixture f;
    auto* ground = f.box("Ground", {0, -0.5f, 0}, {4, 1, 40});
    ground->getComponent<engine::BoxCollider>()->friction = c.groundFriction;
    auto* crate = f.box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->getComponent<engine::BoxCollider>()->friction = c.boxFriction;
    engine::Rigidbody* rb = f.body(crate);
    // The crate must already rest in contact before the push, or the first steps of the slide
    // would mix landing with friction.
    f.step(5);  // settle
    rb->velocity = {0, 0, 3};
    // 150 steps are 3 s, while friction of 0.4 stops the crate in about 0.76 s. Without friction
    // it travels about 9 units, still well inside the ground's edge at z = 20.
    f.step(150);
    float slid = crate->transform().position().z;
    if (c.expectedSlide < 0) {
      EXPECT_NEAR(rb->velocity.z, 3, 1e-3f);
    } else {
      EXPECT_NEAR(rb->velocity.z, 0, 1e-4f) << c.groundFriction;
      EXPECT_NEAR(slid, c.expectedSlide, 0.1f) << c.groundFriction;
    }
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.01f);
  }
}

// Dropped on a ground box, a cube lands, stays on it while it slides, and falls where the box
// ends; the ground hears one enter, a stay per step and one exit.
TEST_F(Bodies, RestsOnGroundAndFallsWhereTheGroundEnds) {
  auto* ground = box("Ground", {0, -0.5f, 0}, {1, 1, 10});  // top at y = 0, from z = -5 to 5
  log(ground);
  auto* cube = box("Cube", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  engine::Rigidbody* rb = body(cube);
  slippery(ground);
  slippery(cube);
  step(60);
  EXPECT_NEAR(cube->transform().position().y, 0.25f, 0.01f);
  EXPECT_NEAR(rb->velocity.y, 0, 0.3f);
  // Taking the landing lines here also empties the log, so the loop below counts only what happens
  // during the slide.
  Lines landed = take();
  ASSERT_FALSE(landed.empty());
  EXPECT_EQ(landed.front(), "Ground.CollisionEnter(Cube)");
  EXPECT_EQ(std::count(landed.begin(), landed.end(), "Ground.CollisionEnter(Cube)"), 1);

  // At speed 3 the cube's rear edge passes z = 5 after 5.25 / 3 = 1.75 s, about 87 steps. That
  // leaves room for more than 60 stays and about 60 steps of falling.
  rb->velocity = {0, 0, 3};
  int stays = 0, exits = 0;
  float heightOnGround = 0;
  for (int i = 0; i < 150; ++i) {
    step();
    for (const std::string& l : take()) {
      stays += l == "Ground.CollisionStay(Cube)";
      exits += l == "Ground.CollisionExit(Cube)";
    }
    // Height is sampled only while the cube is wholly over the ground: at z = 4.5 its front
    // reaches 4.75, short of the edge at 5.
    if (cube->transform().position().z < 4.5f)
      heightOnGround = std::max(heightOnGround, std::fabs(cube->transform().position().y - 0.25f));
  }
  EXPECT_LT(heightOnGround, 0.01f);
  EXPECT_EQ(exits, 1);
  EXPECT_GT(stays, 60);
  EXPECT_LT(cube->transform().position().y, -1.f);
  EXPECT_NEAR(rb->velocity.z, 3, 1e-3f);
}

// Ground made of boxes laid end to end: a sliding body crosses the seams without being stopped.
TEST_F(Bodies, SlidesOverTheSeamsOfAGroundOfBoxes) {
  // Tile centres lie 1 apart and each tile is 1 long, so faces meet at z = 0.5, 1.5 and so on. In
  // 2 s at speed 4 the cube goes 8 units and crosses eight of these seams, ending on the ninth
  // tile.
  for (int i = 0; i < 10; ++i) slippery(box("Tile" + std::to_string(i), {0, -0.5f, static_cast<float>(i)}, {2, 1, 1}));
  auto* cube = box("Cube", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  slippery(cube);
  engine::Rigidbody* rb = body(cube);
  rb->velocity = {0, 0, 4};
  step(100);
  EXPECT_NEAR(rb->velocity.z, 4, 1e-3f);
  EXPECT_GT(cube->transform().position().z, 7.f);
  EXPECT_NEAR(cube->transform().position().y, 0.25f, 0.01f);
}

// The boxes start 0.1 deep in each other, and one step must remove the whole overlap, shared in
// inverse proportion to mass. With masses 3 and 1 the heavy box moves 0.025 and the light one
// 0.075.
TEST_F(Bodies, HeavierBodiesPushLighterOnesFurther) {
  auto* heavy = box("Heavy", {0, 0, 0}, {1, 1, 1});
  auto* light = box("Light", {0.9f, 0, 0}, {1, 1, 1});
  body(heavy, false, false)->mass = 3;
  body(light, false, false)->mass = 1;
  step();
  // The heavy box is pushed towards negative x, so the sign is turned to get a distance.
  float heavyMoved = -heavy->transform().position().x;
  float lightMoved = light->transform().position().x - 0.9f;
  EXPECT_NEAR(heavyMoved + lightMoved, 0.1f, 1e-4f);
  EXPECT_NEAR(lightMoved, 3 * heavyMoved, 1e-4f);
}

TEST_F(Bodies, ForcesDragAndConstraints) {
  struct Case {
    const char* name;
    std::function<void(engine::Rigidbody&)> apply;
    Vec3 velocityAfterOneStep;
  };
  const float dt = 0.02f;
  // The body has mass 2, so a force of 10 gives 10 × 0.02 / 2 = 0.1, and an impulse of 10 gives 5
  // at once. Drag divides the speed by 1 + drag × dt: 10 / 1.1 is about 9.09.
  const Case cases[] = {
      {"force is divided by mass and spread over the step",
       [](engine::Rigidbody& rb) {
         rb.addForce({10, 0, 0});
       },
       {10 * dt / 2, 0, 0}},
      {"acceleration ignores mass",
       [](engine::Rigidbody& rb) {
         rb.addForce({10, 0, 0}, engine::ForceMode::Acceleration);
       },
       {10 * dt, 0, 0}},
      {"impulse acts at once",
       [](engine::Rigidbody& rb) {
         rb.addForce({10, 0, 0}, engine::ForceMode::Impulse);
       },
       {5, 0, 0}},
      {"velocity change ignores mass",
       [](engine::Rigidbody& rb) {
         rb.addForce({10, 0, 0}, engine::ForceMode::VelocityChange);
       },
       {10, 0, 0}},
      {"drag slows",
       [](engine::Rigidbody& rb) {
         rb.velocity = {10, 0, 0};
         rb.drag = 5;
       },
       {10 / (1 + 5 * dt), 0, 0}},
      {"gravity pulls down", [](engine::Rigidbody& rb) { rb.useGravity = true; }, {0, -9.81f * dt, 0}},
      {"frozen axes keep still",
       [](engine::Rigidbody& rb) {
         // Gravity stays on to show that a frozen axis drops acceleration as well as the velocity
         // it was given.
         rb.useGravity = true;
         rb.constraints = engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezePositionX;
         rb.velocity = {3, 3, 3};
       },
       {0, 0, 3}},
      {"kinematic bodies ignore forces",
       [](engine::Rigidbody& rb) {
         rb.isKinematic = true;
         rb.addForce({10, 0, 0}, engine::ForceMode::VelocityChange);
       },
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    test::PhysicsFixture f;
    auto* go = f.sphere("Ball", {0, 10, 0}, 0.5f);
    engine::Rigidbody* rb = f.body(go, false, false);
    // Set before apply, so that the modes that divide by mass work with 2.
    rb->mass = 2;
    c.apply(*rb);
    Vec3 start = go->transform().position();
    f.step();
    Vec3 v = rb->velocity;
    EXPECT_NEAR(v.x, c.velocityAfterOneStep.x, 1e-4f) << c.name;
    EXPECT_NEAR(v.y, c.velocityAfterOneStep.y, 1e-4f) << c.name;
    EXPECT_NEAR(v.z, c.velocityAfterOneStep.z, 1e-4f) << c.name;
    Vec3 moved = go->transform().position() - start;
    if (!rb->isKinematic) {
      // The position must move by the velocity after the step, not the one before. For gravity
      // that is 0.196 × 0.02, about 0.004 down, where the old velocity would give no movement.
      EXPECT_NEAR((moved - v * dt).length(), 0, 1e-4f) << c.name;
    }
  }
}

TEST_F(Bodies, FrozenRotationKeepsABodyUpright) {
  auto* go = box("Crate", {0, 5, 0}, {1, 1, 1});
  engine::Rigidbody* rb = body(go, false, false);
  rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
  rb->angularVelocity = {3, 2, 1};
  step(10);
  // Compared exactly: a frozen rotation may not drift at all, even with an angular velocity set.
  EXPECT_EQ(go->transform().rotation(), engine::Quat::identity());
  rb->constraints = engine::RigidbodyConstraints::None;
  rb->angularVelocity = {0, 3.14159265f, 0};  // half a turn a second
  step(50);
  // 50 steps make 1 s and so half a turn about y, whose quaternion has y = 1 or y = -1. Both stand
  // for the same rotation, hence the absolute value.
  EXPECT_NEAR(std::fabs(go->transform().rotation().y), 1, 0.1f);
}

// A kinematic body moved by game code pushes dynamic ones aside and reports its speed.
TEST_F(Bodies, KinematicBodiesPushDynamicOnes) {
  auto* pusher = box("Pusher", {0, 0, 0}, {1, 1, 1});
  body(pusher, true);
  auto* crate = box("Crate", {1.1f, 0, 0}, {1, 1, 1});
  body(crate, false, false);
  test::ContactLog* l = log(crate);
  for (int i = 0; i < 5; ++i) {
    // The pusher is moved through its transform and never given a velocity, so the 5 / s checked
    // below has to come from 0.1 moved per 0.02 s step. Its front face ends at x = 1, which puts
    // the crate's centre at 1.5.
    pusher->transform().localPosition.edit().x += 0.1f;
    step();
  }
  EXPECT_NEAR(crate->transform().position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-5f);
  ASSERT_FALSE(l->collisions.empty());
  const engine::Collision& c = l->collisions.front();
  EXPECT_EQ(c.rigidbody, pusher->getComponent<engine::Rigidbody>());
  ASSERT_EQ(c.contacts.size(), 1u);
  EXPECT_NEAR(c.contacts[0].normal.x, 1, 1e-5f);  // from the pusher towards the crate
  EXPECT_NEAR(c.relativeVelocity.x, -5, 1e-3f);   // the crate was still, the pusher came at 5 / s
}

}  // namespace
