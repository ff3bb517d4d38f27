/*
 * Builds a small scene from JSON and follows the coins a stream sends from a start to a target:
 * how many leave, how they fly and when they vanish. The stream's object is loaded inactive, so
 * each test chooses the moment it starts by activating it. Coins are then found as live children
 * of the holder, which also holds their inactive template.
 */
#include "economy/coins/coin_manager.h"

#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;

// A coin template under a holder, a start and a target; the stream starts when its object does.
struct CoinStream : test::GameFixture {
  // Looked up only after the scene has loaded; needed where a test calls the component directly.
  economy::CoinManager* stream = nullptr;
  void SetUp() override {
    GameFixture::SetUp();
    json doc = json::parse(R"({"objects": [
      {"name": "Holder", "children": [{"name": "Coin", "active": false}]},
      {"name": "From", "position": [0, 0, 0]},
      {"name": "To", "position": [10, 0, 0]},
      {"name": "Stream", "active": false, "components": [{"type": "CoinManager", "coinPrefab": "Holder/Coin",
        "StartPos": "From", "targetPosition": "To", "numberOfCoins": 10, "animationDuration": 1}]}]})");
    world->loadSceneFromJson("Coins", doc);
    frames(1);
    stream = object("Stream").getComponent<economy::CoinManager>();
  }
  // Leaves out the inactive template and coins already marked for destruction, so what remains is
  // in flight.
  std::vector<engine::GameObject*> coins() {
    std::vector<engine::GameObject*> out;
    for (auto* t : object("Holder").transform().children())
      if (t->gameObject().activeSelf() && !t->gameObject().destroyPending()) out.push_back(&t->gameObject());
    return out;
  }
};

TEST_F(CoinStream, SendsTenCoinsOverASecondAndEachLandsOnTheTargetASecondLater) {
  object("Stream").setActive(true);
  frames(1);
  EXPECT_EQ(coins().size(), 1u);
  // The Ref turns false once the coin is destroyed, which the end of the test relies on.
  engine::Ref<engine::GameObject> first(coins().front());
  first->name = "Counted";
  seconds(0.5);
  // The tolerance admits 5 or 6 coins, as the sixth leaves right at the half second.
  EXPECT_NEAR(static_cast<double>(coins().size()), 5.5, 0.6) << "one leaves every tenth of a second";
  EXPECT_NEAR(first->transform().position().x, 5.0, 0.4) << "half way after half its flight, in a straight line";
  int spawned = 1;
  float lastX = 0;
  // The tenth coin leaves at about 0.9 s and lands at about 1.9 s; two more seconds after the
  // first half cover that.
  for (int i = 0; i < 60 * 2; ++i) {
    for (auto* c : coins())
      if (c->name != "Counted") {  // the copies carry the template's name until counted here
        c->name = "Counted";
        ++spawned;
      }
    // Read before each frame, so it keeps the coin's last position before its removal.
    if (first) lastX = first->transform().position().x;
    frames(1);
  }
  EXPECT_EQ(spawned, 10);
  EXPECT_FLOAT_EQ(lastX, 10) << "a coin ends exactly on the target";
  EXPECT_FALSE(first) << "and is then removed";
  EXPECT_TRUE(coins().empty());
}

TEST_F(CoinStream, CoinsInFlightKeepTheTargetTheyWereSentTo) {
  object("Stream").setActive(true);
  frames(1);
  engine::GameObject* first = coins().front();
  object("To").transform().setPosition({0, 10, 0});
  seconds(0.2);
  EXPECT_NEAR(first->transform().position().y, 0, 1e-4);
  EXPECT_GT(first->transform().position().x, 1);
  // The newest coin left after the target moved, unlike the first one.
  engine::GameObject* later = coins().back();
  seconds(0.3);
  EXPECT_GT(later->transform().position().y, 1) << "coins sent after the move fly to the new place";
}

TEST_F(CoinStream, StopsWithItsObjectAndLeavesTheCoinsWhereTheyAre) {
  object("Stream").setActive(true);
  seconds(0.3);
  object("Stream").setActive(false);
  const size_t left = coins().size();
  const float x = coins().front()->transform().position().x;
  seconds(1);
  EXPECT_EQ(coins().size(), left);
  EXPECT_EQ(coins().front()->transform().position().x, x);
}

TEST_F(CoinStream, PlayAnimRunsASecondStreamBesideTheFirst) {
  object("Stream").setActive(true);
  stream->PlayAnim();
  // One coin from each stream; a restarted single stream would show fewer.
  frames(1);
  EXPECT_EQ(coins().size(), 2u);
}

}  // namespace
