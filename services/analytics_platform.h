#pragma once
// The analytics service stand-in: whether its start-up succeeds, and every event it received.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace services {

struct AnalyticsEventRecord {
  std::string name;
  nlohmann::json parameters;  // an object; empty for the game's plain events
  double time;
};

struct AnalyticsPlatform {
  bool dependenciesAvailable = true;
  std::vector<AnalyticsEventRecord> events;
};

// The attribution SDK stand-in: named events without values.
struct AttributionPlatform {
  struct Record {
    std::string name;
    double time;
  };
  std::vector<Record> events;
  void trackEvent(const std::string& name, double time) { events.push_back({name, time}); }
};

// The store's in-app review prompt stand-in.
struct ReviewPlatform {
  std::vector<double> requests;  // game times the review flow was launched
};

}  // namespace services
