// The upgrade pop-up and the skin shop played through the scenario tool: the double offer's
// video grants both upgrades; a second tap during a skin draw buys nothing, and the one skin
// bought is unlocked, not selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(PopUpScenario, TheDoubleOfferGrantsBothUpgrades) {
  const nlohmann::json out = test::runScenarioFile("scenarios/popup_double.json").out;
  const nlohmann::json& prefs = out["prefs"];
  EXPECT_EQ(prefs["PlayerNumValue"], 62);
  EXPECT_NEAR(prefs["CurrentIncome"].get<double>(), 1.9, 1e-5);
  EXPECT_EQ(prefs["CurrentPannelIndex"], 0);
  EXPECT_EQ(prefs["PannelValuesOrder"], 3);
  EXPECT_EQ(out["dump"]["GameManager.UpgradeBaseNumberPopUp"]["active"], false);
  std::vector<std::string> names;
  for (const auto& e : out["events"]) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Start_level_2", "Rewarded_2PopUpPannel_UpgradeBaseNumberAndIncome",
                                             "PopUpPannel_Rewarded_Click",
                                             "Rewarded_Completed2BaseNumAndIncome_PopUp_Increase"}));
}

}  // namespace
