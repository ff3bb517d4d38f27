// A transform's pose count grows with every change that can move it, and the world pose it keeps
// between changes is the one a fresh walk up the chain gives.
#include <gtest/gtest.h>

#include <functional>

#include "engine/transform.h"
#include "tests/support/case_names.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

// root <- mid <- leaf, and a spare root with fewer writes than the first.
struct Chain {
  Transform root{nullptr}, mid{nullptr}, leaf{nullptr}, spare{nullptr};
  // Root is written four times and spare once, so a count simply taken over from the new root
  // would drop when a transform moves to spare.
  Chain() {
    root.localPosition = Vec3{1, 2, 3};
    root.localRotation = Quat::euler({0, 90, 0});
    root.localScale = Vec3{2, 2, 2};
    root.localPosition = Vec3{1, 2, 4};
    mid.setParent(&root, false);
    mid.localPosition = Vec3{0, 1, 0};
    leaf.setParent(&mid, false);
    leaf.localPosition = Vec3{0, 0, 1};
    spare.localPosition = Vec3{5, 0, 0};
  }
};

// One edit made after the leaf's pose has been read. Each must raise the leaf's count, even when
// it writes only to an ancestor.
struct ChangeCase {
  const char* name;
  std::function<void(Chain&)> change;
};

const ChangeCase kChanges[] = {
    {"root moved",
     [](Chain& c) {
       c.root.localPosition = Vec3{0, 0, 0};
     }},
    {"root turned",
     [](Chain& c) {
       c.root.localRotation = Quat::euler({0, 0, 45});
     }},
    {"root scaled",
     [](Chain& c) {
       c.root.localScale = Vec3{1, 3, 1};
     }},
    {"one axis of the middle edited", [](Chain& c) { c.mid.localPosition.edit().y = 7; }},
    {"leaf turned by euler angles",
     [](Chain& c) {
       c.leaf.setLocalEulerAngles({10, 0, 0});
     }},
    {"leaf given a world position",
     [](Chain& c) {
       c.leaf.setPosition({9, 9, 9});
     }},
    {"leaf moved to a root with fewer writes", [](Chain& c) { c.leaf.setParent(&c.spare, false); }},
    {"middle moved to a root with fewer writes", [](Chain& c) { c.mid.setParent(&c.spare, false); }},
    {"middle taken off its root", [](Chain& c) { c.mid.setParent(nullptr, false); }},
    {"root put under the spare", [](Chain& c) { c.root.setParent(&c.spare, false); }},
    {"root copied from the spare", [](Chain& c) { c.root.localPosition = c.spare.localPosition; }},
    // Position and rotation are kept apart: many writes to one must not let the other's kept
    // value pass for the new chain's.
    {"leaf moved often, then put under the spare",
     [](Chain& c) {
       for (int i = 0; i < 50; ++i) c.leaf.localPosition = Vec3{0, 0, static_cast<float>(i)};
       c.leaf.setParent(&c.spare, false);
     }},
    {"leaf turned often, then put under the spare",
     [](Chain& c) {
       for (int i = 0; i < 50; ++i) c.leaf.localRotation = Quat::euler({0, static_cast<float>(i), 0});
       c.leaf.setParent(&c.spare, false);
     }},
    {"middle turned after the leaf moved",
     [](Chain& c) {
       // The leaf lies on the middle's z axis, so the turn about z does not shift it: the position
       // check rests on the leaf's move, the rotation check on the middle's turn.
       c.leaf.localPosition = Vec3{0, 0, 2};
       c.mid.localRotation = Quat::euler({0, 0, 30});
     }},
};

class PoseChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(PoseChange, GrowsTheLeafsCountAndRefreshesItsWorldPose) {
  Chain c;
  (void)c.leaf.position();  // fills the kept pose
  (void)c.leaf.rotation();
  // Taken after the kept pose is filled, so any growth comes from the change alone.
  const uint64_t before = c.leaf.poseVersion();
  GetParam().change(c);
  EXPECT_GT(c.leaf.poseVersion(), before);
  const Transform* parent = c.leaf.parent();
  // Worked out from the local position through the parent, not from the leaf's kept value. Without
  // a parent the local position is already the world position.
  const Vec3 fresh = parent ? parent->transformPoint(c.leaf.localPosition) : c.leaf.localPosition.get();
  EXPECT_EQ(c.leaf.position(), fresh);
  Quat rotation = c.leaf.localRotation;
  // Each ancestor goes on the left, giving root * mid * leaf; quaternion products do not commute,
  // so the other order would be a different rotation.
  for (const Transform* t = parent; t; t = t->parent()) rotation = t->localRotation.get() * rotation;
  const Quat kept = c.leaf.rotation();
  // The kept value may have been multiplied in another grouping, so rounding is allowed for. The
  // signs must agree too, although q and -q are the same rotation.
  EXPECT_NEAR(kept.x, rotation.x, 1e-6f);
  EXPECT_NEAR(kept.y, rotation.y, 1e-6f);
  EXPECT_NEAR(kept.z, rotation.z, 1e-6f);
  EXPECT_NEAR(kept.w, rotation.w, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Changes, PoseChange, testing::ValuesIn(kChanges), test::ByName());

TEST(PoseVersion, ReadingTheWorldPoseChangesNothing) {
  Chain c;
  // Taken before the first read, so filling the kept pose must not count as a change either.
  const uint64_t leafBefore = c.leaf.poseVersion();
  const uint64_t spareBefore = c.spare.poseVersion();
  for (Transform* t : {&c.leaf, &c.spare}) {
    (void)t->position();
    (void)t->rotation();
    (void)t->lossyScale();
    (void)t->forward();
  }
  EXPECT_EQ(c.leaf.poseVersion(), leafBefore);
  EXPECT_EQ(c.spare.poseVersion(), spareBefore);
}

TEST(PoseVersion, PingPongReparentingKeepsGrowingWithoutRepeatingACount) {
  Transform a{nullptr}, b{nullptr}, child{nullptr};
  child.setParent(&a, false);
  uint64_t last = child.poseVersion();
  for (int i = 0; i < 50; ++i) {
    // The child starts under a and turn 0 moves it to b, so every turn is a real change of parent.
    child.setParent(i % 2 ? &a : &b, false);
    // Compared with the previous count, not the first: growth at every step rules out a count that
    // swings between two values.
    ASSERT_GT(child.poseVersion(), last) << "relink " << i;
    last = child.poseVersion();
  }
}

}  // namespace
