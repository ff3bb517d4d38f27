#pragma once
// A bare launch (no scene loaded) with the analytics component made by hand, for the service
// start-up, the ad analytics and the session counter; or the shipped gameplay scene.
#include <string>
#include <vector>

#include "analytics/pelmo_analysis_manager.h"
#include "services/analytics_consent.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"
#include "tests/support/game_fixture.h"

namespace analyticstest {

struct AnalyticsWorld : test::GameFixture {
  analytics::PelmoAnalysisManager* analytics = nullptr;

  services::AnalyticsPlatform& service() { return services::serviceOf<services::AnalyticsPlatform>(*world); }
  services::AnalyticsJournal& journal() { return services::serviceOf<services::AnalyticsJournal>(*world); }

  // The analytics component on an object of its own, run until its start-up answered.
  analytics::PelmoAnalysisManager& makeAnalytics(analytics::AnalyticsType type = analytics::AnalyticsType::SERVICE,
                                                 int frameCount = 2) {
    auto* go = world->createObject("Analytics");
    analytics = go->addComponent<analytics::PelmoAnalysisManager>();
    analytics->analyticsType = type;
    frames(frameCount);
    return *analytics;
  }

  std::vector<std::string> journalNames(const std::string& kind) {
    std::vector<std::string> out;
    for (auto& e : journal().entries)
      if (e.kind == kind) out.push_back(e.name);
    return out;
  }
  bool loggedError(const std::string& line) {
    for (auto& e : world->log().lines())
      if (e.level == engine::LogLevel::Error && e.text == line) return true;
    return false;
  }
};

}  // namespace analyticstest
