#include <gtest/gtest.h>

#include "engine/physics/world_shape.h"
#include "tests/support/case_names.h"

using engine::BoxAxes;
using engine::Penetration;
using engine::Quat;
using engine::Vec3;
using engine::WorldShape;

namespace {

// At least one box of each pair is turned off the world axes (two upright boxes take the
// aligned test, not these axes).
struct TurnedPair {
  const char* name;
  Vec3 turnA, turnB;  // degrees
  Vec3 halfA, halfB;
};

class BoxAxesAgree : public testing::TestWithParam<TurnedPair> {};

// A path test leans on BoxAxes giving, at every point, what penetrate gives for the moved boxes:
// the same apart-or-touching answer and, where touching, the very same contact.
TEST_P(BoxAxesAgree, WithPenetrateAtEveryOffset) {
  const TurnedPair& c = GetParam();
  WorldShape a = WorldShape::box({0, 0, 0}, Quat::euler(c.turnA), c.halfA);
  WorldShape b = WorldShape::box({0.3f, -0.2f, 0.1f}, Quat::euler(c.turnB), c.halfB);
  const BoxAxes axes(a, b);
  int touching = 0, apart = 0;
  for (int x = -12; x <= 12; ++x)
    for (int y = -6; y <= 6; ++y)
      for (int z = -6; z <= 6; ++z) {
        WorldShape moved = a.translated({0.17f * x, 0.23f * y, 0.19f * z});
        Penetration want = engine::penetrate(moved, b);
        ASSERT_EQ(axes.apart(moved.center - b.center), want.depth < 0) << x << "," << y << "," << z;
        if (want.depth < 0) {
          ++apart;
          continue;
        }
        ++touching;
        Penetration got = axes.penetration(moved, b);
        ASSERT_EQ(got.depth, want.depth);
        ASSERT_EQ(got.normal, want.normal);
        ASSERT_EQ(got.point, want.point);
      }
  EXPECT_GT(touching, 20);
  EXPECT_GT(apart, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxAxesAgree,
    testing::Values(TurnedPair{"one turned", {0, 30, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0.2f, 1}},
                    TurnedPair{"both tumbled", {20, 45, 70}, {-35, 10, 5}, {0.1f, 0.4f, 0.05f}, {0.3f, 0.3f, 0.6f}},
                    TurnedPair{"edges crossing square", {0, 0, 45}, {45, 0, 0}, {0.2f, 1, 0.2f}, {0.2f, 1, 0.2f}},
                    TurnedPair{"thin fragment on a slab", {10, 80, 33}, {0, 0, 0}, {0.02f, 0.15f, 0.1f}, {2, 0.5f, 2}}),
    test::ByName());

}  // namespace
