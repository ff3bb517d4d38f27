// The menu's small motions: the icon wobble's rhythm and the hop back of an object.
#include <cmath>
#include <vector>

#include "tests/ui/ui_world.h"
#include "ui/bounce_back_animation.h"
#include "ui/icon_shake_animation.h"

namespace ui_motion_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kHop = 0.0625;  // sums of it are exact, so the hop ends on the frame it should

float signedAngle(float degrees) { return std::fmod(degrees + 540.f, 360.f) - 180.f; }

TEST_F(UiWorld, AnIconWobblesLeftRightAndBackThenRestsTwoSeconds) {
  engine::GameObject& icon = object("Coin");
  icon.addComponent<ui::IconShakeAnimation>();
  // The game times at which the icon first reaches each angle of its wobble, in order.
  struct Mark {
    float angle;
    double expected;
    double reached = -1;
  };
  std::vector<Mark> marks = {{10, 0.2}, {-10, 0.4}, {0, 0.6}, {10, 2.8}};
  size_t next = 0;
  bool leftZero = false;
  while (world->time().time < 3.0 && next < marks.size()) {
    frames(1, kFrame);
    const float z = signedAngle(icon.transform().localEulerAngles().z);
    if (std::abs(z) > 1) leftZero = true;
    const bool zeroMark = marks[next].angle == 0;
    if (std::abs(z - marks[next].angle) < 0.01f && (!zeroMark || leftZero)) marks[next++].reached = world->time().time;
  }
  for (const Mark& m : marks) EXPECT_NEAR(m.reached, m.expected, 1.5 * kFrame) << "angle " << m.angle;
}

struct BounceCheck {
  double at;  // seconds after the request
  float up, back;
};

TEST_F(UiWorld, AHopBackRisesHalfwayAndEndsTwoUnitsBehindFromWhereItFirstRan) {
  engine::GameObject& block = object("Block");
  block.transform().setPosition({1, 2, 3});
  auto* hop = block.addComponent<ui::BounceBackAnimation>();
  frames(1, kHop);  // the first run records where it stands
  hop->StartBounceBack();
  const BounceCheck checks[] = {{0.25, 0.2f, 1.f}, {0.5, 0.f, 2.f}};
  double done = 0;
  for (const BounceCheck& c : checks) {
    frames(static_cast<int>((c.at - done) / kHop + 0.5), kHop);
    done = c.at;
    SCOPED_TRACE(c.at);
    const engine::Vec3 p = block.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2 + c.up, 1e-4);
    EXPECT_NEAR(p.z, 3 - c.back, 1e-4);
    if (c.at == 0.25) hop->StartBounceBack();  // asked again mid-hop: ignored, the hop goes on
  }
  EXPECT_FALSE(hop->isBouncingBack);
  hop->StartBounceBack();
  frames(1, kHop);
  EXPECT_NEAR(block.transform().position().z, 3 - 0.25f, 1e-4) << "the next hop starts from the recorded place";
}

}  // namespace
}  // namespace ui_motion_test
