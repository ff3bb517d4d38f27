// Keepers: a local height held at 0, and children pulled back inside a collider's box.
#include "scenery/ground_keepers.h"

#include "tests/scenery/scenery_world.h"

namespace scenerytest {
namespace {

// Runs each keeper for a single frame on a small scene and compares the positions exactly, so the
// correction has to be complete within that frame.
TEST_F(SceneryWorld, TheLocalHeightIsHeldAtZeroAndTheRestKept) {
  scene(json::array(
      {{{"name", "Parent"},
        {"position", {0, 5, 0}},
        {"children", {{{"name", "Kept"}, {"position", {1, 2, 3}}, {"components", {{{"type", "setlocalpos"}}}}}}}}}));
  engine::Transform& kept = at("Parent/Kept").transform();
  // All three axes are moved after loading: x and z must keep these new values, not return to the
  // scene's 1 and 3.
  kept.localPosition = engine::Vec3{4, -7, 9};
  framesAt(60, 1);
  EXPECT_EQ(kept.localPosition.get(), (engine::Vec3{4, 0, 9}));
  EXPECT_NEAR(kept.position().y, 5, 1e-6f);
}

TEST_F(SceneryWorld, ChildrenOutsideTheBoxArePutOnItsNearestPointAndThoseInsideLeftAlone) {
  scene(json::array(
      {{{"name", "Box"}, {"components", {{{"type", "BoxCollider"}, {"size", {4, 2, 4}}}}}},
       {{"name", "Holder"},
        {"components", {{{"type", "ScaleDependentCollider"}, {"parentCollider", "Box"}}}},
        {"children", {{{"name", "Out"}, {"position", {5, 3, -0.5}}}, {{"name", "In"}, {"position", {1, 0.5, 1}}}}}}}));
  framesAt(60, 1);
  // The box reaches 2, 1 and 2 from the origin, so (5, 3) is clamped to (2, 1) while z, at -0.5,
  // is already inside.
  EXPECT_EQ(at("Holder/Out").transform().position(), (engine::Vec3{2, 1, -0.5f}));
  EXPECT_EQ(at("Holder/In").transform().position(), (engine::Vec3{1, 0.5f, 1}));
}

}  // namespace
}  // namespace scenerytest
