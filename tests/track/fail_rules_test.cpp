// Failed runs: the number shatters 0.1 s after the failure, an interstitial is asked for 0.4 s
// later, and the level reloads after the wait of the cause.
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

struct FailCase {
  const char* name;
  json track;
  int start;
  double wait;  // between the interstitial request and the reload
  const char* event;
};

struct FailSequence : TrackWorld, testing::WithParamInterface<FailCase> {};

TEST_P(FailSequence, ShattersAsksForAnInterstitialAndReloads) {
  const FailCase& c = GetParam();
  load(level(c.track), c.start);
  ASSERT_TRUE(runUntil([&] { return rules().IsFail; }, 3));
  const double failed = world->time().time;
  ASSERT_TRUE(runUntil([&] { return reloads() > 0; }, 5));
  ASSERT_EQ(interstitialRequests(), 1u);
  double asked = 0;
  for (auto& r : ads().requests)
    if (r.kind == "INTERSTITIAL") asked = r.time;
  // Times are frame starts, so each is within a frame of the sum of the waits.
  EXPECT_NEAR(asked - failed, 0.5, 0.04);
  EXPECT_NEAR(world->sceneLoads().back().time - asked, c.wait, 0.04);
  if (*c.event) {
    EXPECT_TRUE(sent(c.event));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailSequence,
    testing::Values(
        FailCase{
            "RedGateEqualToTheNumber",
            json::array({at("Gate", 5, {{"GateController", {{"Value", 4}, {"IsGreen", false}, {"IsRed", true}}}})}), 4,
            2, ""},
        FailCase{"FallOffTheTrack", json::array({at("FailZone", 205)}), 4, 1, "Fail_TrackDown_level_1"},
        FailCase{"FinishNumberNotSmaller",
                 json::array({at("FinishNumber", 5, {{"GreaterNumberFinish", {{"IsLowerNum", true}}}})}), 10, 2.5, ""}),
    test::ByName());

}  // namespace
}  // namespace tracktest
