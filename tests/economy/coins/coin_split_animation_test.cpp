/*
 * Places four objects on a ring and checks their spacing, their turning speed and that the ring
 * keeps its radius and height. The objects all start at the origin, so every position read
 * afterwards comes from the component, which has already run one frame when a test begins.
 */
#include "economy/coins/coin_split_animation.h"

#include <cmath>

#include "tests/support/game_fixture.h"

namespace {

struct CoinRing : test::GameFixture {
  economy::CoinSplitAnimation* ring = nullptr;
  void SetUp() override {
    GameFixture::SetUp();
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [0, 0, 0]},
      {"name": "C", "position": [0, 0, 0]}, {"name": "D", "position": [0, 0, 0]},
      {"name": "Ring", "components": [{"type": "CoinSplitAnimation", "diamonds": ["A", "B", "C", "D"],
        "circleRadius": 5, "rotationSpeed": 30, "upwardSpeed": 2}]}]})");
    world->loadSceneFromJson("Ring", doc);
    frames(1);
    ring = object("Ring").getComponent<economy::CoinSplitAnimation>();
  }
  // Angle around the vertical axis in degrees, from -180 to 180. Differences therefore go through
  // std::remainder, which removes the jump at the seam.
  float angleOf(const char* name) {
    engine::Vec3 p = object(name).transform().position();
    return std::atan2(p.z, p.x) * 180.f / 3.14159265f;
  }
};

TEST_F(CoinRing, FourFiguresSitAQuarterTurnApartAndTurnNinetyDegreesInThreeSeconds) {
  const float a0 = angleOf("A"), b0 = angleOf("B");
  EXPECT_NEAR(std::remainder(b0 - a0, 360.f), 90, 0.01);
  const float t0 = ring->timeElapsed;
  // At 30 degrees a second, three seconds make the quarter turn expected below.
  seconds(3);
  EXPECT_NEAR(ring->timeElapsed - t0, 3, 1e-3);
  EXPECT_NEAR(std::remainder(angleOf("A") - a0, 360.f), 90, 0.1);
  engine::Vec3 p = object("A").transform().position();
  EXPECT_NEAR(std::hypot(p.x, p.z), 5, 1e-3);
  EXPECT_NEAR(p.y, 2.f / 60.f, 1e-4) << "raised by one frame's step only: the ring does not climb";
}

}  // namespace
