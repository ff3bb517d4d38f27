/*
 * Checks ray casts, bounds and closest points against distances that can be worked out by hand.
 * The rays start at the origin and run along +z, so a unit box centred at z is met at z - 0.5.
 * Several tests change the scene between queries, by adding, moving or reparenting colliders, and
 * expect the next answer to reflect it. The fixture supplies the world, and a step is run where
 * the test needs the physics to have seen the scene.
 */
#include <gtest/gtest.h>

#include "engine/mesh/bounds.h"
#include "tests/engine/physics/physics_world.h"

using engine::Vec3;

namespace {

class Queries : public testing::Test, protected test::PhysicsFixture {};

TEST_F(Queries, RaycastFindsTheNearestOnTheAskedLayersWithinReach) {
  // The front faces lie at 1.5 (Near), 3.5 (Zone), 5.5 (Far) and 8.5 (Ball), which are the
  // distances in the table. Zone is the one trigger, and Near and Ball sit on layers 8 and 9 so
  // that a mask can drop or pick them.
  box("Near", {0, 0, 2}, {1, 1, 1})->layer = 8;
  box("Far", {0, 0, 6}, {1, 1, 1});
  box("Zone", {0, 0, 4}, {1, 1, 1}, true);
  sphere("Ball", {0, 0, 9}, 0.5f)->layer = 9;
  step();
  struct Case {
    const char* name;
    float maxDistance;
    uint32_t mask;
    bool triggers;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  const uint32_t all = ~0u;
  const Case cases[] = {
      {"nearest", 100, all, true, "Near", 1.5f},
      {"masked layer is passed through", 100, all & ~(1u << 8), true, "Zone", 3.5f},
      {"triggers left out", 100, all & ~(1u << 8), false, "Far", 5.5f},
      {"only one layer", 100, 1u << 9, true, "Ball", 8.5f},
      {"out of reach", 1.4f, all, true, nullptr, 0},
      {"just in reach", 1.5f, all, true, "Near", 1.5f},
  };
  for (const Case& c : cases) {
    engine::RaycastHit hit;
    bool found = world->physics().raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(found, c.hit != nullptr) << c.name;
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject().name, c.hit) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // The normal points back along the ray, out of the face that was hit.
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << c.name;
  }
}

TEST_F(Queries, DefaultRaycastIgnoresTheIgnoreRaycastLayerAndSeesNewColliders) {
  // Hidden would be met at 1.5, ahead of Fresh at 2.5, so the second cast also shows that it is
  // still passed over.
  box("Hidden", {0, 0, 2}, {1, 1, 1})->layer = 2;
  engine::RaycastHit hit;
  EXPECT_FALSE(world->physics().raycast({0, 0, 0}, {0, 0, 1}, hit));
  box("Fresh", {0, 0, 3}, {1, 1, 1});  // no step since it was made
  ASSERT_TRUE(world->physics().raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Fresh");
}

// Level data gives boxes negative sizes and scales: the shape is the same as with positive ones.
TEST_F(Queries, BoundsAndClosestPointIgnoreTheSignOfSizeAndScale) {
  auto* go = box("Gate", {1, 2, 3}, {-2, 4, -6});
  go->transform().localScale = {-1, 1, 0.5f};
  auto* c = go->getComponent<engine::BoxCollider>();
  c->center = {0, 1, 0};
  engine::Bounds b = c->bounds();
  // The local centre {0, 1, 0} is added to the position {1, 2, 3}. The size is |-2 * -1|, |4 * 1|,
  // |-6 * 0.5|, or {2, 4, 3}.
  EXPECT_EQ(b.center, (Vec3{1, 3, 3}));
  EXPECT_EQ(b.size, (Vec3{2, 4, 3}));
  // The box spans 0 to 2 along x, so 10 is clamped to 2; a point already inside, as in the next
  // check, comes back unchanged.
  EXPECT_EQ(c->closestPoint({10, 3, 3}), (Vec3{2, 3, 3}));
  EXPECT_EQ(c->closestPoint({1, 3, 3}), (Vec3{1, 3, 3}));
  auto* s = sphere("Ball", {0, 0, 0}, -1)->getComponent<engine::SphereCollider>();
  s->transform().localScale = {2, -3, 1};
  // A sphere stays round by taking its largest scale without sign: radius |-1| * |-3| = 3, so 6
  // across.
  EXPECT_EQ(s->bounds().size, (Vec3{6, 6, 6}));
}

TEST_F(Queries, MovedStaticCollidersAreFoundWhereTheyAreNow) {
  auto* wall = box("Wall", {0, 0, 2}, {1, 1, 1});
  auto* probe = box("Probe", {0, 0, 10}, {1, 1, 1}, true);
  body(probe, true);
  log(probe);
  step();
  wall->transform().localPosition = {0, 0, 10};  // moved by game code, not by physics
  step();
  // The lines are not taken after the first step, so this also shows that nothing touched while
  // the wall was at z = 2.
  EXPECT_EQ(take(), (std::vector<std::string>{"Probe.TriggerEnter(Wall)"}));
  engine::RaycastHit hit;
  // Triggers are left out because Probe fills the same space as Wall and would be met at the same
  // distance.
  ASSERT_TRUE(world->physics().raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~0u, false));
  EXPECT_EQ(hit.collider->gameObject().name, "Wall");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(Queries, StaticCollidersFollowAParentMovedOrRelinked) {
  engine::GameObject* holderA = world->createObject("HolderA");
  holderA->transform().localPosition = {0, 0, 2};
  // A second write, so that HolderA has been written more often than HolderB when the wall changes
  // parent below.
  holderA->transform().localPosition = {0, 0, 3};
  engine::GameObject* holderB = world->createObject("HolderB");
  holderB->transform().localPosition = {0, 0, 20};
  auto* wall = box("Wall", {0, 0, 0}, {1, 1, 1});
  wall->transform().setParent(&holderA->transform(), false);
  auto distance = [&] {
    engine::RaycastHit hit;
    // A miss gives -1, which none of the expected distances is near.
    if (!world->physics().raycast({0, 0, 0}, {0, 0, 1}, hit, 100)) return -1.f;
    return hit.distance;
  };
  step();
  // The wall keeps its local position of zero under the holder, so it stands at z = 3 and its face
  // at 2.5.
  EXPECT_NEAR(distance(), 2.5f, 1e-4f);
  holderA->transform().localPosition.edit().z = 6;
  step();
  EXPECT_NEAR(distance(), 5.5f, 1e-4f);
  // The new parent has seen fewer writes than the old one.
  wall->transform().setParent(&holderB->transform(), false);
  step();
  EXPECT_NEAR(distance(), 19.5f, 1e-4f);
}

}  // namespace
