#pragma once
// The analytics service stand-in (consent, the dependency check, the crash-report switch, events
// with string and double parameters), the attribution SDK stand-in, and the journal every event
// leaving the game goes to, whatever took it: the local events table is written from it.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace services {

// One named parameter as the service gets it: a string or a double.
struct AnalyticsParameter {
  std::string name;
  nlohmann::json value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEventRecord {
  std::string name;
  nlohmann::json parameters;  // an object; empty for the game's plain events
  double time;
};

// Everything that left the game, in order: the analytics service's events ("game", "impression",
// "revenue", "session"), the engine's own custom event ("custom") and attribution events.
struct JournalEntry {
  std::string kind;
  std::string name;
  AnalyticsParameters parameters;  // in the order they were sent
  double time = 0;                 // game time
  int level = 0;                   // the level number being played (1-based), 0 before the first
  int session = 1;                 // the launch; the events table numbers them
  int coins = 0;                   // the coin balance when it was sent, for the local funnel
};

struct AnalyticsJournal {
  std::vector<JournalEntry> entries;
  std::size_t written = 0;  // entries before this one are in the events table
  int level = 0;            // set by the game manager at each level start
  int session = 1;
  std::function<int()> balance;  // the coin balance; installed by the game manager

  void add(engine::World& world, std::string kind, std::string name, AnalyticsParameters parameters = {});
  // Parameters as one JSON object (names sorted) and as an ordered array of [name, value].
  static nlohmann::json asObject(const AnalyticsParameters& parameters);
  static nlohmann::json asPairs(const AnalyticsParameters& parameters);
};

struct AnalyticsPlatform {
  // ---- behaviour
  // The dependency check's answer: "Available", or another status the start-up treats as failure.
  std::string dependencyStatus = "Available";
  bool dependenciesAvailable = true;  // false reads as the status "UnavailableOther"
  // Real seconds before the check answers; 0 answers at once.
  double dependencySeconds = 0;
  // ---- what happened
  bool crashReports = false;
  int dependencyChecks = 0;
  std::vector<AnalyticsEventRecord> events;

  std::string answer() const { return dependenciesAvailable ? dependencyStatus : "UnavailableOther"; }
  void logEvent(engine::World& world, const std::string& kind, const std::string& name,
                AnalyticsParameters parameters = {});
  // One option by its platform key ("analytics"); returns an error or empty.
  std::string setOption(const nlohmann::json& value);
};

// The engine's own analytics: a custom event with a string-to-value map.
struct EngineAnalytics {
  std::vector<AnalyticsEventRecord> events;
  void customEvent(engine::World& world, const std::string& name, AnalyticsParameters parameters);
};

// The attribution SDK stand-in: named events without values.
struct AttributionPlatform {
  struct Record {
    std::string name;
    double time;
  };
  std::vector<Record> events;
  void trackEvent(engine::World& world, const std::string& name);
};

// The store's in-app review prompt stand-in.
struct ReviewPlatform {
  std::vector<double> requests;  // game times the review flow was launched
};

}  // namespace services
