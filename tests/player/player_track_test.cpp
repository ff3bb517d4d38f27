// The player's motion meeting the track's rules: jump pads and lane-limit zones.
#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "player/jump_animation.h"
#include "tests/player/player_world.h"

namespace {

using nlohmann::json;

json box(const std::string& name, const std::string& tag, engine::Vec3 at, engine::Vec3 size, bool trigger,
         json more = json::array()) {
  json components =
      json::array({{{"type", "BoxCollider"}, {"isTrigger", trigger}, {"size", {size.x, size.y, size.z}}}});
  for (auto& c : more) components.push_back(c);
  return {{"name", name}, {"tag", tag}, {"position", {at.x, at.y, at.z}}, {"components", components}};
}

json ground() { return box("Ground", "Ground", {0, -0.5f, 50}, {30, 1, 200}, false); }

struct PlayerOnTrack : playertest::PlayerWorld {
  // The player stands on the ground for a second before it starts running.
  void run(const json& track) {
    json objects = track;
    objects.push_back(ground());
    load(json::object(), false, objects);
    frames(60);
    restY = playerObject().transform().position().y;
    mover().setEnabled(true);
  }
  float restY = 0;
};

// Two pads close together: the first throws the player up by the jump height and flips the
// digit row; the second comes while the jump state is set and is ignored; gravity brings the
// player back down to the ground.
TEST_F(PlayerOnTrack, JumpPadThrowsThePlayerOnceAndGravityBringsItBack) {
  run(json::array(
      {box("Pad1", "Jump", {0, 0.5f, 3}, {10, 1, 1}, true), box("Pad2", "Jump", {0, 2, 5}, {10, 8, 1}, true)}));
  EXPECT_NEAR(restY, 0.02f, 0.05f) << "resting on the ground";
  auto& jump = *playerObject().getComponent<player::JumpAnimation>();
  float top = restY;
  bool sawJumpState = false, turned = false;
  for (int i = 0; i < 120; ++i) {  // the pad at 0.4 s, the rise of 1 s
    frames(1);
    top = std::max(top, playerObject().transform().position().y);
    sawJumpState = sawJumpState || rules().IsJump;
    const engine::Quat r = jump.NumbersParent->transform().rotation();
    turned = turned || std::fabs(r.w) < 0.9f;
  }
  EXPECT_TRUE(sawJumpState);
  EXPECT_TRUE(turned) << "the digit row flips during the rise";
  EXPECT_NEAR(top, restY + jump.jumpHeight, 0.1f) << "one rise only: the second pad came during the jump";
  seconds(3);
  EXPECT_FALSE(rules().IsJump);
  EXPECT_NEAR(playerObject().transform().position().y, restY, 0.05f) << "back on the ground";
  EXPECT_GT(playerObject().transform().position().z, 20) << "it kept running meanwhile";
}

TEST_F(PlayerOnTrack, LimitZoneHoldsTheSteeringAndLeavingItRestoresTheDefaults) {
  run(json::array({box("Lane", "Limt", {0, 1, 6}, {30, 4, 6}, true,
                       json::array({{{"type", "PlayerLimitValue"}, {"Left", -2}, {"Right", 1.5}}}))}));
  seconds(1);  // 6 units on: inside the zone
  EXPECT_FLOAT_EQ(mover().SwapLeftLimit, -2);
  EXPECT_FLOAT_EQ(mover().SwapRightLimit, 1.5f);
  world->input().scriptDrag(208.3333f, 0, 10);
  frames(14);
  EXPECT_FLOAT_EQ(playerObject().transform().position().x, 1.5f) << "clamped to the zone's limit";
  seconds(1.5);
  EXPECT_FLOAT_EQ(mover().SwapLeftLimit, -7.6f);
  EXPECT_FLOAT_EQ(mover().SwapRightLimit, 7.6f);
  EXPECT_FLOAT_EQ(mover().left, -7.6f);
  EXPECT_FLOAT_EQ(mover().right, 7.6f);
  world->input().scriptDrag(208.3333f, 0, 10);
  frames(14);
  EXPECT_NEAR(playerObject().transform().position().x, 6.5f, 1e-4f);
}

}  // namespace
