/*
 * Checks how a collectable compares its value with the player's to choose its colour and collider
 * mode, and how the magnet pulls it in. Every test builds its scene through loadWith, which
 * already runs one frame, so the first comparison and the first frame of pull are over when a test
 * starts reading.
 */
#include "player/number_value.h"

#include "engine/physics/collider.h"
#include "tests/player/scene_world.h"

namespace {

using nlohmann::json;
using playertest::obj;

constexpr const char* kRed = "#ff0000";
constexpr const char* kBlue = "#0000ff";
constexpr engine::Color kRedColour{1, 0, 0, 1}, kBlueColour{0, 0, 1, 1};

struct CollectableWorld : playertest::SceneWorld {
  // The player's value first, then a level (active, so its collectable is created after the
  // player's value) with one collectable.
  void loadWith(int player, int collectable, json collectableFields = json::object()) {
    // These three keys are written last and replace any the caller passed; other fields, such as
    // the magnet flags, go through untouched.
    collectableFields["type"] = "NumberValue";
    collectableFields["Value"] = collectable;
    collectableFields["Player"] = "Player";
    // White at first, so that red and blue both prove a recolouring.
    json figure = obj("Figure", json::array({{{"type", "MeshRenderer"}, {"color", "#ffffff"}}}));
    json item =
        obj("Item",
            json::array({collectableFields,
                         {{"type", "BoxCollider"}, {"isTrigger", false}},
                         {{"type", "AssignParentMaterial"}, {"allnumbers", json::array({"Level/Item/Figure"})}}}),
            {{"position", {0, 0, 40}}, {"children", json::array({figure})}});
    load(json::array(
        {obj("Player", json::array({{{"type", "NumberValue"}, {"Value", player}, {"IsPlayer", true}}})),
         obj("Level",
             json::array({{{"type", "LevelManager"}, {"red", {{"color", kRed}}}, {"Blue", {{"color", kBlue}}}}}),
             {{"children", json::array({item})}})}));
    // The magnet tests count this frame as part of the pull.
    frames(1);
  }
  engine::Color figureColour() { return component<engine::MeshRenderer>("Level/Item/Figure").color; }
  bool isTrigger() { return component<engine::BoxCollider>("Level/Item").isTrigger; }
  player::NumberValue& item() { return component<player::NumberValue>("Level/Item"); }
};

struct ColourCase {
  int player, collectable;
  bool trigger;
  engine::Color colour;
};

// Takeable (not larger than the player) is a blue trigger; larger is a red solid.
const ColourCase kColours[] = {
    {10, 10, true, kBlueColour}, {9, 10, false, kRedColour}, {11, 10, true, kBlueColour}, {0, 1, false, kRedColour}};

// Equal values count as takeable: 10 against 10 gives a blue trigger, while 9 against 10 gives a
// red solid.
TEST_F(CollectableWorld, ColouredAgainstThePlayerWhenItFirstRuns) {
  for (const ColourCase& c : kColours) {
    SCOPED_TRACE(std::to_string(c.player) + " against " + std::to_string(c.collectable));
    SetUp();
    loadWith(c.player, c.collectable);
    EXPECT_EQ(isTrigger(), c.trigger);
    EXPECT_EQ(figureColour(), c.colour);
  }
}

// Player and item both carry a NumberValue, and the item's is created later, yet it must not
// replace the player's as the registered one.
TEST_F(CollectableWorld, ThePlayersValueIsTheRegisteredOne) {
  loadWith(5, 3);
  EXPECT_EQ(player::NumberValue::Instacne(*world).get(), &component<player::NumberValue>("Player"));
  EXPECT_EQ(figureColour(), kBlueColour);
}

TEST_F(CollectableWorld, MagnetFromBehindPullsAtFiftyUnitsASecond) {
  loadWith(5, 3, {{"IsMagnetActive", true}, {"isCollidingFromBack", true}});
  frames(29);  // 30 frames of pull in all
  // 30 frames at 60 a second are half a second, so the item has come 25 units, from z 40 to 15.
  // The further second would cover 50 units, far more than the 15 left, which is what tests the
  // stop at the player.
  EXPECT_NEAR(position("Level/Item").z, 40 - 50.f * 30 / 60, 0.01f);
  seconds(1);
  EXPECT_EQ(position("Level/Item"), position("Player")) << "lands on the player, no overshoot";
  EXPECT_FALSE(world->log().contains("CollidedFromBackSide"));
}

// Without the from-behind flag there is no gradual pull: the single frame in loadWith covers all
// 40 units.
TEST_F(CollectableWorld, MagnetFromTheFrontJumpsOntoThePlayer) {
  loadWith(5, 3, {{"IsMagnetActive", true}});
  EXPECT_EQ(position("Level/Item"), position("Player"));
  EXPECT_TRUE(world->log().contains("CollidedFromBackSide"));
}

TEST_F(CollectableWorld, MagnetOffLeavesTheCollectable) {
  loadWith(5, 3);
  seconds(1);
  EXPECT_EQ(position("Level/Item"), (engine::Vec3{0, 0, 40}));
}

}  // namespace
