/*
 * Connects the services held by the world to the scenario machinery. addServiceReports fills in
 * the hooks of a SimExtensions: the level hook stores a LevelOverride among the world's services,
 * and the reporter copies what the services have recorded into the output document. It must run
 * before a scenario is parsed, since the parser accepts only platform options that are already
 * registered.
 */
#include "app/sim/service_reports.h"

#include "game/manager/level_override.h"
#include "services/ad_platform.h"
#include "services/analytics_platform.h"
#include "services/local_notifications.h"
#include "services/service_of.h"

namespace sim {

namespace {

// Returns an error text, or an empty string on success, which begin() turns into a ScenarioError.
// The parser also lets file paths and level documents through, so the kind is tested again here.
// begin() calls this before it loads the scene, so the override is in place by then.
std::string levelIndex(engine::World& w, const nlohmann::json& level) {
  if (!level.is_number_integer())
    return "only a level index can be played so far (level files and inline levels come later)";
  int i = level.get<int>();
  if (i < 0) return "a level index is 0 or more, got " + std::to_string(i);
  w.services().set(std::make_shared<game::LevelOverride>(game::LevelOverride{i}));
  return {};
}

void reportServices(engine::World& w, nlohmann::json& out) {
  // Each list starts as an array, so a service with nothing recorded reports [] and not null.
  nlohmann::json events = nlohmann::json::array();
  for (auto& e : services::serviceOf<services::AnalyticsPlatform>(w).events)
    events.push_back({{"name", e.name}, {"parameters", e.parameters}, {"time", e.time}});
  out["events"] = events;

  auto& ads = services::serviceOf<services::AdPlatform>(w);
  nlohmann::json requests = nlohmann::json::array();
  for (auto& r : ads.requests) requests.push_back({{"request", r.request}, {"kind", r.kind}, {"time", r.time}});
  out["adRequests"] = requests;
  nlohmann::json banner = nlohmann::json::array();
  for (auto& b : ads.bannerChanges)
    banner.push_back({{"placement", b.placement}, {"shown", b.shown}, {"time", b.time}});
  out["banner"] = banner;

  nlohmann::json attribution = nlohmann::json::array();
  for (auto& a : services::serviceOf<services::AttributionPlatform>(w).events)
    attribution.push_back({{"name", a.name}, {"time", a.time}});
  out["attribution"] = attribution;
  out["reviewRequests"] = services::serviceOf<services::ReviewPlatform>(w).requests;

  nlohmann::json analytics = nlohmann::json::array();
  for (auto& e : services::serviceOf<services::AnalyticsJournal>(w).entries)
    analytics.push_back({{"kind", e.kind},
                         {"name", e.name},
                         {"parameters", services::AnalyticsJournal::asPairs(e.parameters)},
                         {"time", e.time},
                         {"level", e.level}});
  out["analytics"] = analytics;
  nlohmann::json notifications = nlohmann::json::array();
  for (auto& n : services::serviceOf<services::LocalNotifications>(w).scheduled)
    notifications.push_back({{"title", n.title}, {"text", n.text}, {"delayMinutes", n.delayMinutes}, {"data", n.data}});
  out["notifications"] = notifications;
}

}  // namespace

// The level hook is a single slot and replaces an earlier one, while reporters and after-frame
// hooks are appended to those already there. Without the level hook, begin() refuses any scenario
// that has a "level".
void addServiceReports(SimExtensions& ext) {
  ext.levelOverride = levelIndex;
  ext.reporters.push_back(reportServices);
  ext.platformOptions["analytics"] = [](engine::World& w, const nlohmann::json& v) {
    return services::serviceOf<services::AnalyticsPlatform>(w).setOption(v);
  };
  // A local notification that falls due while the game runs shows as a banner.
  ext.afterFrame.push_back(
      [](engine::World& w) { services::serviceOf<services::LocalNotifications>(w).deliverDue(w); });
}

}  // namespace sim
