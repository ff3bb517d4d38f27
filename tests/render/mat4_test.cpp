// The view and projection the 3D pass uses: left-handed, looking down +Z, GL's clip range.
#include "render/math/mat4.h"

#include <gtest/gtest.h>

namespace render {
namespace {

using engine::Quat;
using engine::Vec3;

// The checks put known points through the projection, view and inverse matrices and compare where
// they land with values worked out by hand. The view test multiplies perspective on the left of
// view, so a world point is first moved into camera space and then projected. Comparisons allow a
// small tolerance for float rounding.
void expectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(Projection, MapsTheNearAndFarPlanesToTheClipRange) {
  Mat4 p = Mat4::perspective(60, 0.5f, 0.3f, 300);
  EXPECT_NEAR(p.transformPoint({0, 0, 0.3f}).z, -1, 1e-4f);
  EXPECT_NEAR(p.transformPoint({0, 0, 300}).z, 1, 1e-3f);
  // The top edge of a 60 degree view at distance 1 is tan(30).
  EXPECT_NEAR(p.transformPoint({0, std::tan(30 * engine::kDeg2Rad), 1}).y, 1, 1e-4f);
}

TEST(View, RightOfTheCameraIsRightOnScreenAndAheadIsInFront) {
  Vec3 eye{0, 16, -21};
  Quat pitch = Quat::euler({30, 0, 0});
  Mat4 vp = Mat4::perspective(60, 0.5625f, 0.3f, 300) * Mat4::view(eye, pitch);
  // Ten units along the pitched camera's own forward axis. Passing ahead.z as its own expected
  // value leaves only x and y to be compared.
  Vec3 ahead = vp.transformPoint(eye + pitch * Vec3{0, 0, 10});
  expectNear(ahead, {0, 0, ahead.z}, "straight ahead is the screen centre");
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(vp.transformPoint(eye + pitch * Vec3{1, 0, 10}).x, 0);
  EXPECT_GT(vp.transformPoint(eye + pitch * Vec3{0, 1, 10}).y, 0);
}

TEST(Mat4, InverseUndoesATransform) {
  Mat4 m = Mat4::trs({1, -2, 3}, Quat::euler({10, 40, -25}), {2, 0.5f, 3});
  Mat4 id = m.inverse() * m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.at(r, c), r == c ? 1 : 0, 1e-5f) << r << "," << c;
  // A zero x scale makes the determinant 0, so the fallback identity must return (1, 2, 3)
  // unchanged.
  Mat4 singular = Mat4::scale({0, 1, 1});
  expectNear(singular.inverse().transformPoint({1, 2, 3}), {1, 2, 3}, "a singular matrix inverts to identity");
}

}  // namespace
}  // namespace render
