/*
 * Runs one coroutine per component that counts real seconds and compares each with a fixed table
 * of thresholds. A row whose tick matches and whose scene flag is set sends its name as a session
 * event, updates currentMinutes and raises its own UI event. The table ties enum value, name,
 * tick, minutes and flag together. Sending depends on sendAnalytics, but raising the event does
 * not, so listeners still hear a threshold while sending is off.
 */
#include "analytics/pelmo_session_analytics_manager.h"

#include <exception>

#include "analytics/pelmo_analysis_manager.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace analytics {

using P = PelmoSessionAnalyticsManager;

const std::array<P::Threshold, P::kThresholds>& P::thresholds() {
  // The row with the largest tick must stay last, because countSession takes the end of its loop
  // from back().
  static const std::array<Threshold, kThresholds> rows{{
      {SessionThreshold::Session_1_Minutes, "Session_1_Minutes", 60, 1, &P::for1minutes},
      {SessionThreshold::Session_2_Minutes, "Session_2_Minutes", 120, 2, &P::for2minutes},
      {SessionThreshold::Session_3_Minutes, "Session_3_Minutes", 180, 3, &P::for3minutes},
      {SessionThreshold::Session_4_Minutes, "Session_4_Minutes", 240, 4, &P::for4minutes},
      {SessionThreshold::Session_5_Minutes, "Session_5_Minutes", 300, 5, &P::for5minutes},
      {SessionThreshold::Session_10_Minutes, "Session_10_Minutes", 600, 10, &P::for10minutes},
      {SessionThreshold::Session_15_Minutes, "Session_15_Minutes", 900, 15, &P::for15inutes},
      {SessionThreshold::Session_20_Minutes, "Session_20_Minutes", 1200, 20, &P::for20inutes},
  }};
  return rows;
}

engine::UiEvent& P::event(engine::World& world, SessionThreshold t) {
  // Indexed by the enum value, so the values must run from 0 to kThresholds - 1 without gaps.
  return world.services().obtain<Events>().byThreshold[static_cast<size_t>(t)];
}

void P::awake() { Instance(world()) = engine::Ref<P>(this); }

void P::start() { startRoutine(countSession()); }

engine::Routine P::countSession() {
  co_await engine::waitRealtime(0.5);
  currentMinutes = 0;
  // Checked once, half a second in: without the component the count ends here and no threshold
  // event is raised either.
  if (!PelmoAnalysisManager::Instance(world())) co_return;
  const int lastTick = thresholds().back().tick;
  for (int tick = 0; tick <= lastTick; ++tick) {
    co_await engine::waitRealtime(1.0);
    for (const Threshold& t : thresholds()) {
      if (t.tick != tick || !(this->*t.enabled)) continue;
      SendAnalytics(t.name);
      // Set before the event is raised, so a listener reading currentMinutes sees the new value.
      currentMinutes = t.minutes;
      engine::UiEvent& e = event(world(), t.value);
      if (!e.listeners.empty()) engine::invokeUiEvent(*this, t.name, e);
    }
  }
}

void P::SendAnalytics(std::string eventName) {
  try {
    PelmoAnalysisManager* analytics = PelmoAnalysisManager::instance(world());
    if (!analytics || !analytics->sendAnalytics) return;
    services::serviceOf<services::AnalyticsPlatform>(world()).logEvent(world(), "session", eventName);
  } catch (const std::exception& e) {
    // Logging the exception here keeps a failed send from ending the count in countSession.
    world().log().error(e.what());
  }
}

void P::reflect(engine::TypeBuilder<P>& b) {
  b.field("for1minutes", &P::for1minutes)
      .field("for2minutes", &P::for2minutes)
      .field("for3minutes", &P::for3minutes)
      .field("for4minutes", &P::for4minutes)
      .field("for5minutes", &P::for5minutes)
      .field("for10minutes", &P::for10minutes)
      .field("for15inutes", &P::for15inutes)
      .field("for20inutes", &P::for20inutes)
      .field("currentMinutes", &P::currentMinutes)
      .op("SendAnalytics", &P::SendAnalytics);
}

}  // namespace analytics
