// The number's visible pop: its digits swell when the pop state plays and settle back, while the
// scale the track rules gave the number object stays as they set it.
#include "player/pop_punch.h"

#include "engine/anim/animator.h"
#include "tests/player/player_world.h"

namespace {

TEST(PopSwell, RisesToItsStrengthHalfWayAndIsRestAtBothEnds) {
  struct Case {
    float t, expected;
  };
  for (Case c : {Case{-1, 1}, Case{0, 1}, Case{0.5f, 1.3f}, Case{1, 1}, Case{2, 1}})
    EXPECT_NEAR(player::popSwell(c.t, 0.3f), c.expected, 1e-5f) << "t " << c.t;
  EXPECT_GT(player::popSwell(0.25f, 0.3f), 1.f);
  EXPECT_LT(player::popSwell(0.25f, 0.3f), 1.3f);
}

struct PopPunchTest : playertest::PlayerWorld {
  engine::GameObject& numbers() { return *world->find("Player/Numbers"); }
  float digitsScale() { return numbers().transform().localScale->x; }
};

TEST_F(PopPunchTest, EachPopSwellsTheDigitsAndSettlesBack) {
  load();
  ASSERT_NE(numbers().getComponent<player::PopPunch>(), nullptr) << "the player's digits carry it";
  EXPECT_FLOAT_EQ(digitsScale(), 1.f);
  rules().transform().localScale = engine::Vec3::one() * 1.4f;  // as a pop rule sets it
  for (int pop = 0; pop < 2; ++pop) {
    rules().NumberAnim->play("Pop");
    frames(1);
    float peak = 1;
    for (int i = 0; i < 20; ++i) {
      frames(1);
      peak = std::max(peak, digitsScale());
    }
    EXPECT_GT(peak, 1.2f) << "pop " << pop << " swells";
    EXPECT_FLOAT_EQ(digitsScale(), 1.f) << "pop " << pop << " settles back";
    EXPECT_FLOAT_EQ(playerObject().transform().localScale->x, 1.4f) << "the rules' scale is left alone";
  }
}

}  // namespace
