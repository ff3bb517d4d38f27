// The funnel read back from the events table: per level, starts and how each run ended, revives,
// rewarded videos by placement, interstitials and coins; per launch its length.
#include "app/sim/event_funnel.h"

#include <gtest/gtest.h>

namespace {

using platform::EventRow;

EventRow game(int session, double t, int level, const std::string& name, int coins = 0) {
  return {session, t, level, "game", name, "[]", coins};
}

// Two launches: level 1 falls once then is won (revived on the way, coins paid at the end); level
// 2 crashes into a larger number, then a run is left without an end when the launch closes.
std::vector<EventRow> twoLaunches() {
  return {
      game(1, 5, 1, "Start_level_1"),
      game(1, 9, 1, "Fail_TrackDown_level_1"),
      game(1, 9.5, 1, "Rewarded_ReviveGame1"),
      game(1, 10, 1, "Rewarded_Completed1ReviveGame_Btn"),
      game(1, 20, 1, "Complete_level_1"),
      game(1, 21, 1, "CompleteLeve_RewardedAd1"),
      game(1, 22, 1, "CompleteLeve_RewardedAd_Close1"),
      {1, 23, 1, "custom", "Ads_Analysis", R"([["1.0","ad_interstitial"]])", 0},
      game(1, 30, 2, "Start_level_2", 120),
      game(1, 40, 2, "Fail_GreaterNoCollide_level_2", 120),
      game(1, 50, 2, "Start_level_2", 120),
      game(1, 52, 2, "3RewardHit_Addition2", 120),
      game(1, 53, 2, "Add_Number_RewardCompleted2", 120),
      {1, 55, 2, "impression", "ad_interstitial", "[]", 120},
      game(2, 5, 2, "Start_level_2", 120),
  };
}

TEST(Funnel, CountsEachLevelsRunsByHowTheyEnded) {
  const sim::Funnel f = sim::buildFunnel(twoLaunches());
  ASSERT_EQ(f.levels.size(), 2u);
  const sim::LevelFunnel& one = f.levels[0];
  EXPECT_EQ(one.level, 1);
  EXPECT_EQ(one.starts, 1);
  EXPECT_EQ(one.completions, 1);
  EXPECT_EQ(one.failFall, 1);
  EXPECT_EQ(one.failZero, 0) << "the revived run ended in a completion";
  EXPECT_EQ(one.revivesAsked, 1);
  EXPECT_EQ(one.revivesTaken, 1);
  EXPECT_EQ(one.rewarded.at("level complete"), std::make_pair(1, 1));
  EXPECT_EQ(one.rewarded.at("revive"), std::make_pair(1, 1));
  EXPECT_EQ(one.interstitials, 1) << "an interstitial sent as the engine's custom event";
  EXPECT_EQ(one.coinsEarned, 120) << "the payout lands before the next level starts";

  const sim::LevelFunnel& two = f.levels[1];
  EXPECT_EQ(two.starts, 3);
  EXPECT_EQ(two.completions, 0);
  EXPECT_EQ(two.failLarger, 1);
  EXPECT_EQ(two.failZero, 2) << "one run left when its launch closed, one never ended in the second launch";
  EXPECT_EQ(two.rewarded.at("track addition"), std::make_pair(1, 1));
  EXPECT_EQ(two.interstitials, 1);
  EXPECT_EQ(two.coinsEarned, 0);
}

TEST(Funnel, GivesEachLaunchItsLength) {
  const sim::Funnel f = sim::buildFunnel(twoLaunches());
  ASSERT_EQ(f.sessions.size(), 2u);
  EXPECT_EQ(f.sessions[0].events, 14);
  EXPECT_DOUBLE_EQ(f.sessions[0].seconds, 55);
  EXPECT_EQ(f.sessions[1].events, 1);
}

TEST(Funnel, JsonHoldsTheRowsAndTheRawEventsAndThePageNeedsNoNetwork) {
  const auto rows = twoLaunches();
  const sim::Funnel f = sim::buildFunnel(rows);
  const nlohmann::json j = sim::funnelJson(f, rows);
  EXPECT_EQ(j["levels"][1]["failures"]["largerCollectable"], 1);
  ASSERT_EQ(j["events"].size(), rows.size());
  EXPECT_EQ(j["events"][7]["parameters"][0][1], "ad_interstitial");
  const std::string page = sim::funnelHtml(f);
  EXPECT_NE(page.find("class=\"bar s\""), std::string::npos);
  EXPECT_EQ(page.find("http"), std::string::npos) << "nothing is fetched to open it";
}

}  // namespace
