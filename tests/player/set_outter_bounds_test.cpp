/*
 * Places two downward-looking probes over ground, over a pit floor or over nothing, and checks the
 * two side flags they leave in the game manager. Each table row gets its own store and world, runs
 * two physics steps, and then compares the flags and the log.
 */
#include "game/manager/game_manager.h"
#include "tests/player/scene_world.h"

namespace {

using nlohmann::json;
using playertest::obj;

using EdgeProbes = playertest::SceneWorld;

// The slab is 1 high and centred at y -0.5, so its top is at y 0, the height in the logged hit. It
// is 4 wide: x -2 to 2 for the ground, 8 to 12 for the pit floor.
json slab(const std::string& name, const std::string& tag, float x) {
  return obj(name, json::array({{{"type", "BoxCollider"}, {"size", {4, 1, 10}}}}),
             {{"tag", tag}, {"position", {x, -0.5, 0}}});
}

struct ProbeCase {
  const char* name;
  int level;
  float rightX, leftX;   // where the two probes stand; ground at x 0, a pit floor at x 10, nothing at x -10
  bool isRight, isLeft;  // as the game manager holds them afterwards, both true before
  const char* line;      // a line the probes log, or null for none
};

const ProbeCase kProbes[] = {
    {"over the ground", 10, 0, 0, false, false, "Ray hit the ground at: (0.00, 0.00, 0.00)"},
    {"right over something else", 12, 10, 0, true, false, "NotOnGround right side"},
    {"left over something else", 12, 0, 10, false, true, "NotOnGround left side"},
    {"over nothing: unchanged", 12, -10, -10, true, true, nullptr},
    {"before level index 10: unchanged", 9, 0, 0, true, true, nullptr},
};

TEST_F(EdgeProbes, ReportWhetherTheTrackGoesOnBesideThePlayer) {
  for (const ProbeCase& c : kProbes) {
    SCOPED_TRACE(c.name);
    SetUp();
    load(json::array({obj("GameManager", json::array({{{"type", "GameManager"}}})), slab("Ground", "Ground", 0),
                      slab("PitFloor", "Untagged", 10),
                      obj("RightProbe", json::array({{{"type", "SetOutterBounds"}, {"positive", 1}}}),
                          {{"position", {c.rightX, 2, 0}}}),
                      obj("LeftProbe", json::array({{{"type", "SetOutterBounds"}, {"positive", -1}}}),
                          {{"position", {c.leftX, 2, 0}}})}),
         {{"CurrentLevel", c.level}});
    auto& gm = component<game::GameManager>("GameManager");
    // Starting from true lets a row tell a cleared flag from an untouched one.
    gm.IsRight = gm.IsLeft = true;
    steps(2);
    EXPECT_EQ(gm.IsRight, c.isRight);
    EXPECT_EQ(gm.IsLeft, c.isLeft);
    if (c.line) {
      EXPECT_TRUE(world->log().contains(c.line));
    } else {
      // Without an expected line, neither kind of probe message may appear.
      EXPECT_FALSE(logStartsWith("Ray hit") || logStartsWith("NotOnGround"));
    }
  }
}

}  // namespace
