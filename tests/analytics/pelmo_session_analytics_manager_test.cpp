// Session-length events: one per switched-on threshold, at 60·N + 1.5 seconds of real time after
// the component first ran, also while the game is paused.
#include "analytics/pelmo_session_analytics_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/analytics/analytics_world.h"
#include "tests/support/case_names.h"

namespace {

using analytics::PelmoSessionAnalyticsManager;

// One row of the threshold test: the switches to turn on, the events that must then reach the
// journal, and the final count. Rows are compared by index, so `expected` lists events in the
// order they are sent.
struct SessionCase {
  const char* name;
  // Pointers to members let a row name the component's own switches; the test sets just these to
  // true and leaves the others at their defaults.
  std::vector<bool PelmoSessionAnalyticsManager::*> on;
  std::vector<std::pair<std::string, double>> expected;  // event, real seconds after the first run
  // Follows the last switched-on threshold, not the time played: after 1210 s the row ending with
  // fifteen expects 15, and the row with none expects 0.
  int minutesAtEnd;
};

struct SessionWorld : analyticstest::AnalyticsWorld {
  static constexpr double kStep = 0.25;  // large frames: twenty minutes stay quick
  double elapsed = 0;

  // Runs whole frames, rounding up: step(0.3) runs two and adds 0.5 to `elapsed`. The 1e-9 keeps
  // rounding error from adding a frame.
  void step(double s) {
    for (double t = 0; t < s - 1e-9; t += kStep) {
      world->runFrame(kStep);
      elapsed += kStep;
    }
  }
};

class Session : public SessionWorld, public testing::WithParamInterface<SessionCase> {};

TEST_P(Session, SendsOnlyTheSwitchedOnThresholdsAtTheirRealTime) {
  const SessionCase& c = GetParam();
  makeAnalytics();
  world->setTimeScale(0);  // a paused game still counts
  auto* go = world->createObject("Session");
  auto* session = go->addComponent<PelmoSessionAnalyticsManager>();
  for (auto field : c.on) session->*field = true;
  int raised = 0;
  PelmoSessionAnalyticsManager::on5minuteMethod(*world).addListener([&] { ++raised; });

  std::vector<std::pair<std::string, double>> seen;
  // Index of the first journal entry not yet copied, so each event is stamped once, with the time
  // at the end of the frame that sent it.
  size_t known = 0;
  // Runs past the latest expected event, 1201.5 s, with room for the late first frame.
  while (elapsed < 1210) {
    step(kStep);
    for (auto& e = journal().entries; known < e.size(); ++known) seen.push_back({e[known].name, elapsed});
  }
  // Must stop the test on a mismatch, since the loop below indexes `expected` by the position in
  // `seen`.
  ASSERT_EQ(seen.size(), c.expected.size());
  // With a 0.25 s frame, an event listed at 301.5 may be seen from 301.5 to 302.0.
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, c.expected[i].first);
    // The component first runs one frame after it was added.
    EXPECT_NEAR(seen[i].second, c.expected[i].second + kStep, kStep + 1e-9) << seen[i].first;
  }
  EXPECT_EQ(session->currentMinutes, c.minutesAtEnd);
  const bool fiveOn = std::find(c.on.begin(), c.on.end(), &PelmoSessionAnalyticsManager::for5minutes) != c.on.end();
  EXPECT_EQ(raised, fiveOn ? 1 : 0) << "the static event fires with its threshold";
}

using P = PelmoSessionAnalyticsManager;
INSTANTIATE_TEST_SUITE_P(Switches, Session,
                         testing::Values(SessionCase{"five and twenty",
                                                     {&P::for5minutes, &P::for20inutes},
                                                     {{"Session_5_Minutes", 301.5}, {"Session_20_Minutes", 1201.5}},
                                                     20},
                                         SessionCase{"all off", {}, {}, 0},
                                         SessionCase{
                                             "first three and fifteen",
                                             {&P::for1minutes, &P::for2minutes, &P::for3minutes, &P::for15inutes},
                                             {{"Session_1_Minutes", 61.5},
                                              {"Session_2_Minutes", 121.5},
                                              {"Session_3_Minutes", 181.5},
                                              {"Session_15_Minutes", 901.5}},
                                             15}),
                         test::ByName());

// makeAnalytics() is left out on purpose; 70 s is well past the 61.5 s threshold, so a running
// count would show.
TEST_F(SessionWorld, WithoutTheAnalyticsComponentNothingIsCounted) {
  auto* session = world->createObject("Session")->addComponent<PelmoSessionAnalyticsManager>();
  session->for1minutes = true;
  step(70);
  EXPECT_TRUE(journal().entries.empty());
  EXPECT_EQ(session->currentMinutes, 0);
}

// Unlike the case above, the analytics component exists here, so the minute is counted though no
// event reaches the journal.
TEST_F(SessionWorld, WithSendingOffTheCountStillAdvances) {
  service().dependencyStatus = "UnavailableOther";
  makeAnalytics();
  auto* session = world->createObject("Session")->addComponent<PelmoSessionAnalyticsManager>();
  session->for1minutes = true;
  step(70);
  EXPECT_TRUE(journal().entries.empty());
  EXPECT_EQ(session->currentMinutes, 1);
}

}  // namespace
