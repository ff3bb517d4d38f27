/*
 * Checks what the number and income upgrades cost and change, both when coins pay and when a
 * reward does. Each test loads a world from stored keys, calls the button handler or reward method
 * directly, then compares the store, the component fields and the shown texts, which have to agree
 * after a purchase. Starting values come from the load: number 2, income 1.0, prices 100 and 500
 * unless a test stores others.
 */
#include "tests/player/player_world.h"

namespace {

using NumberUpgrades = playertest::PlayerWorld;

std::vector<std::string> rewardedRequests(services::AdPlatform& ads) {
  std::vector<std::string> out;
  for (auto& r : ads.requests)
    if (r.request == "ShowAd") out.push_back(r.kind);
  return out;
}

// A purchase needs more coins than the price, not just as many: 100 coins against 100 leave cash
// and number alone and ask for a rewarded ad instead.
TEST_F(NumberUpgrades, ExactlyThePriceOffersTheVideo) {
  load({{"TotalCash", 100}});
  // Switched on first, so that the later check shows the button itself turned it off.
  mover().setEnabled(true);
  number().NumBerIncreaseBtn();
  EXPECT_FALSE(mover().enabled()) << "the run waits for the next start tap";
  EXPECT_EQ(store->getInt("TotalCash"), 100);
  EXPECT_EQ(number().number, 2);
  EXPECT_TRUE(game::GameManager::session(*world).isincreases);
  EXPECT_EQ(rewardedRequests(ads()), std::vector<std::string>{"REWARDED"});
  EXPECT_TRUE(shown("FreeBar"));
  EXPECT_FALSE(shown("PriceBar"));
  EXPECT_TRUE(world->log().contains("RewardNowHerehhhhhhhhh"));
}

// 101 coins minus 100 leave 1, the number goes from 2 to 3, and the next price is 200.
TEST_F(NumberUpgrades, OneCoinMoreBuysAndRaisesThePrice) {
  load({{"TotalCash", 101}});
  number().NumBerIncreaseBtn();
  EXPECT_EQ(store->getInt("TotalCash"), 1);
  EXPECT_EQ(text("Cash"), "1");
  EXPECT_EQ(number().number, 3);
  EXPECT_EQ(value().Value, 3);
  EXPECT_EQ(store->getInt("PlayerNumValue"), 3);
  EXPECT_EQ(store->getInt("IncreaseNumPrice"), 200);
  EXPECT_EQ(number().IncreaseNumPrice, 200);
  EXPECT_EQ(text("NumPrice"), "200");
  EXPECT_EQ(text("CurrentNo"), "3");
  EXPECT_EQ(text("GreaterNo"), "4");
  EXPECT_FALSE(game::GameManager::session(*world).isincreases);
  EXPECT_TRUE(rewardedRequests(ads()).empty());
  // Both buttons switch to their free faces: 1 coin is below both prices.
  EXPECT_TRUE(shown("FreeBar"));
  EXPECT_FALSE(shown("PriceBar"));
  EXPECT_TRUE(shown("FreeBarIncome"));
  EXPECT_FALSE(shown("PriceBarIncome"));
}

// The price climbs by 500 per purchase: 500 + 1000 + 1500 = 3000 of 3001 coins. Before the third,
// 1501 coins remain against 1500, so each purchase just passes the strict comparison.
TEST_F(NumberUpgrades, ThreeIncomeUpgradesFromAFreshInstall) {
  load({{"TotalCash", 3001}}, true);
  for (int i = 0; i < 3; ++i) number().OnClickIncoMe();
  EXPECT_EQ(store->getInt("TotalCash"), 1);
  EXPECT_EQ(store->getInt("IncomePrice"), 2000);
  EXPECT_EQ(number().IncreaseIncome, 2000);
  EXPECT_EQ(text("IncomePrice"), "2000");
  EXPECT_FLOAT_EQ(store->getFloat("CurrentIncome"), 1.3f);
  EXPECT_EQ(text("CurrentIncome"), "1.3");
  EXPECT_EQ(text("GreaterIncome"), "1.4");
}

struct RewardCase {
  const char* name;
  // A member pointer lets one loop call either reward method.
  void (player::Number::*reward)();
  int number;
  float income;
};

const RewardCase kRewards[] = {
    {"base number", &player::Number::RewardNow, 3, 1.0f},
    {"income", &player::Number::RewardNowIncome, 2, 1.1f},
};

TEST_F(NumberUpgrades, RewardedUpgradesKeepPricesAndCoins) {
  for (const auto& c : kRewards) {
    SCOPED_TRACE(c.name);
    // The income row expects number 2 although the row before it ended at 3, so every row needs
    // its own setup.
    SetUp();
    load({{"TotalCash", 50}});
    (number().*c.reward)();
    EXPECT_EQ(number().number, c.number);
    EXPECT_FLOAT_EQ(store->getFloat("CurrentIncome"), c.income);
    EXPECT_EQ(store->getInt("TotalCash"), 50);
    EXPECT_EQ(store->getInt("IncreaseNumPrice"), 100);
    EXPECT_EQ(store->getInt("IncomePrice"), 500);
  }
}

// At 9 the player only grows to 1.2; the second digit at 10 also moves x to 0.5 and brings the
// scale to 1.4.
TEST_F(NumberUpgrades, ReachingTenMovesAndScalesThePlayer) {
  load({{"TotalCash", 100000}, {"PlayerNumValue", 8}});
  const float xBefore = playerObject().transform().position().x;
  number().NumBerIncreaseBtn();
  EXPECT_EQ(number().number, 9);
  EXPECT_FLOAT_EQ(playerObject().transform().position().x, xBefore);
  EXPECT_FLOAT_EQ(playerObject().transform().localScale->x, 1.2f);
  number().NumBerIncreaseBtn();
  EXPECT_EQ(number().number, 10);
  EXPECT_FLOAT_EQ(playerObject().transform().position().x, 0.5f);
  EXPECT_EQ(playerObject().transform().localScale, (engine::Vec3{1.4f, 1.4f, 1.4f}));
}

}  // namespace
