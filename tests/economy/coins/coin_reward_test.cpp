#include "economy/coins/coin_reward.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace {

// A pile of three coin images and a counter whose parent's first child is its badge.
const char* kPile = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Pile", "active": false, "components": [{"type": "RectTransform"}], "children": [
    {"name": "C0", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
    {"name": "C1", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
    {"name": "C2", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]}]},
  {"name": "Bank", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Badge", "components": [{"type": "RectTransform"}]},
    {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "0"}]}]},
  {"name": "Reward", "components": [{"type": "coinReward", "pileOfCoins": "Canvas/Pile", "counter": "Canvas/Bank/Amount"}]}]}]})";

struct CoinPile : test::GameFixture {
  void loadPile() {
    world->loadSceneFromJson("Pile", nlohmann::json::parse(kPile));
    frames(1);
  }
  std::string counter() { return object("Canvas/Bank/Amount").getComponent<engine::Text>()->text; }
};

// The pile keeps its own total, fifty more per play half a real second after it starts; the
// counter beside it is the player's coin balance, as on every other screen.
TEST_F(CoinPile, CountsFiftyHalfARealSecondAfterItStartsAndAgainAtTheNextLoad) {
  store->setInt("TotalCash", 6);
  loadPile();
  EXPECT_TRUE(active("Canvas/Pile"));
  EXPECT_EQ(counter(), "6") << "the player's coins from the first frame";
  world->setTimeScale(0);  // the count waits in real time
  for (int i = 0; i < 25; ++i) world->runFrame(1.0 / 60.0);
  EXPECT_EQ(store->getInt("CountDollar"), 0);
  for (int i = 0; i < 6; ++i) world->runFrame(1.0 / 60.0);
  EXPECT_EQ(store->getInt("CountDollar"), 50);
  EXPECT_EQ(counter(), "6") << "the pile's own total is not the player's coins";
  world->setTimeScale(1);
  store->setInt("TotalCash", 18);
  loadPile();
  seconds(0.6);
  EXPECT_EQ(store->getInt("CountDollar"), 100);
  EXPECT_EQ(counter(), "18");
}

TEST_F(CoinPile, AddsAPendingBonusOnce) {
  store->setInt("BPrize", 20);
  loadPile();
  seconds(0.6);
  EXPECT_EQ(store->getInt("CountDollar"), 70);
  EXPECT_EQ(store->getInt("BPrize"), 0);
  EXPECT_EQ(counter(), "0");
}

// The screen closes as soon as the player declines: a pile shut before its count still counts,
// and only once.
TEST_F(CoinPile, ClosedBeforeItsCountItStillCountsOnce) {
  loadPile();
  seconds(0.2);
  EXPECT_EQ(store->getInt("CountDollar"), 0);
  object("Canvas/Reward").setActive(false);
  EXPECT_EQ(store->getInt("CountDollar"), 50);
  object("Canvas/Reward").setActive(true);
  seconds(1);
  EXPECT_EQ(store->getInt("CountDollar"), 50);
}

TEST_F(CoinPile, TheCoinsPopUpFlyToTheCounterAndShrinkAway) {
  loadPile();
  seconds(0.35);
  EXPECT_NEAR(object("Canvas/Pile/C0").transform().localScale->x, 1, 0.05);
  // About 1.55 s in, the first coin has reached its place at the counter.
  seconds(1.2);
  auto* rect = object("Canvas/Pile/C0").getComponent<engine::RectTransform>();
  EXPECT_NEAR(rect->anchoredPosition.x, 325, 0.5);
  EXPECT_NEAR(rect->anchoredPosition.y, 1582, 0.5);
  // About 2.15 s in, the last coin has shrunk away while the badge is still in its final pulse;
  // the next 0.1 s takes it past the end.
  seconds(0.6);
  EXPECT_NEAR(object("Canvas/Pile/C2").transform().localScale->x, 0, 0.05);
  EXPECT_GT(object("Canvas/Bank/Badge").transform().localScale->x, 1.f) << "the badge pulses from 1.2 s to 2.2 s";
  seconds(0.1);
  EXPECT_NEAR(object("Canvas/Bank/Badge").transform().localScale->x, 1, 1e-3) << "the pulses end where they began";
}

}  // namespace
