// The skin shop's purchase played through the scenario tool: a second tap during the draw buys
// nothing, and one skin is unlocked, not selected.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario_files.h"

namespace {

TEST(SkinPurchaseScenario, BuysOneSkinForFiveThousand) {
  const nlohmann::json out = test::runScenarioFile("scenarios/skin_purchase.json").out;
  const nlohmann::json& prefs = out["prefs"];
  EXPECT_EQ(prefs["TotalCash"], 1200);
  EXPECT_EQ(out["dump"]["GameManager.TotalCash"], "1200");
  int unlocked = 0;
  for (int n = 1; n <= 8; ++n) unlocked += prefs.value("Skin" + std::to_string(n), 0) == 1;
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(prefs["OrignalSkinSelect"], 1);
  int purchases = 0;
  for (const auto& e : out["events"]) purchases += e["name"] == "SkinPurchase_Btn_Click";
  EXPECT_EQ(purchases, 1);
}

}  // namespace
