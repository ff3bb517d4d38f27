// The sun's shadow box: it covers the ground the camera looks at and holds still under small
// camera moves, so shadow edges neither fall off the map nor crawl.
#include "render/shadow/light_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace render {
namespace {

using engine::Quat;
using engine::Vec3;

const Vec3 kToLight{-0.3f, 0.75f, -0.6f};
// The run's camera: behind and above the number, looking down the track.
const Vec3 kEye{0, 16, -21};
const Quat kLookDown = Quat::euler({30, 0, 0});

Vec3 clip(const LightFrame& f, Vec3 p) { return f.viewProj.transformPoint(p); }
bool inside(Vec3 c) { return std::fabs(c.x) <= 1 && std::fabs(c.y) <= 1 && std::fabs(c.z) <= 1; }

TEST(LightFrame, CentresOnTheGroundInViewAndHoldsWhatStandsThere) {
  LightFrame f = lightFrame(kEye, kLookDown, kToLight, 20, 60, 2048);
  EXPECT_NEAR(f.focus.y, 0, 0.05f);
  EXPECT_GT(f.focus.z, kEye.z);
  Vec3 c = clip(f, f.focus);
  EXPECT_NEAR(c.x, 0, 0.01f);
  EXPECT_NEAR(c.y, 0, 0.01f);
  // A number standing at the focus, and the ground a few units around it, are in the map.
  for (Vec3 p : {f.focus + Vec3{0, 3, 0}, f.focus + Vec3{6, 0, 6}, f.focus + Vec3{-6, 0, -6}})
    EXPECT_TRUE(inside(clip(f, p))) << p.x << "," << p.y << "," << p.z;
  // Nearer the sun means nearer in the map: casters above receivers.
  EXPECT_LT(clip(f, f.focus + kToLight).z, clip(f, f.focus).z);
}

TEST(LightFrame, ASmallCameraMoveShiftsTheMapByWholeTexels) {
  const int size = 2048;
  const float halfSize = 20;
  LightFrame a = lightFrame(kEye, kLookDown, kToLight, halfSize, 60, size);
  LightFrame b = lightFrame(kEye + Vec3{0.013f, 0, 0.21f}, kLookDown, kToLight, halfSize, 60, size);
  Vec3 p{1.5f, 0, 4};
  float texels = (clip(b, p).x - clip(a, p).x) * size / 2;
  EXPECT_NEAR(texels, std::round(texels), 0.01f);
}

TEST(LightFrame, ACameraLookingUpStillGetsABoxInFront) {
  LightFrame f = lightFrame({0, 2, 0}, Quat::euler({-20, 0, 0}), kToLight, 20, 60, 2048);
  EXPECT_GT(f.focus.z, 0);
  EXPECT_TRUE(std::isfinite(f.focus.x) && std::isfinite(f.focus.y) && std::isfinite(f.focus.z));
}

}  // namespace
}  // namespace render
