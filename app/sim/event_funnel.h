#pragma once
// The per-level funnel a designer reads from the events table: starts, completions, failures by
// cause, revives, rewarded videos by placement, interstitials, coins, and each launch's length.
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/event_table.h"

namespace sim {

struct LevelFunnel {
  int level = 0;
  int starts = 0, completions = 0;
  int failFall = 0, failLarger = 0, failZero = 0;  // zero: ended without a completion, fall or crash
  int revivesAsked = 0, revivesTaken = 0;
  std::map<std::string, std::pair<int, int>> rewarded;  // placement -> requested, granted
  int interstitials = 0;
  int coinsEarned = 0;
};

struct SessionLength {
  int session = 0;
  int events = 0;
  double seconds = 0;  // game time of its last event
};

struct Funnel {
  std::vector<LevelFunnel> levels;  // by level number
  std::vector<SessionLength> sessions;
};

Funnel buildFunnel(const std::vector<platform::EventRow>& rows);

void printFunnelTable(const Funnel& funnel, std::ostream& out);
// The rows of the table plus the raw events in order.
nlohmann::json funnelJson(const Funnel& funnel, const std::vector<platform::EventRow>& rows);
// One page, no outside resources: the funnel as bars per level.
std::string funnelHtml(const Funnel& funnel);

// numberrun-sim events: reads the table in `storePath` and prints or writes the funnel.
int runEventsCommand(const std::string& storePath, bool json, const std::string& htmlFile, std::ostream& out,
                     std::ostream& err);

}  // namespace sim
