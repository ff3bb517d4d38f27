// analytics_bench: what writing the analytics events to the events table costs a frame while
// the levels are played (goal in bench/README.md: under 0.02 ms averaged over a level, no frame
// over 0.1 ms because of it). Each level plays as the level check plays it, with the journal
// written to a store file in a temporary folder; only the writer's work is timed.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/event_journal_writer.h"
#include "app/sim/game_host.h"
#include "app/sim/level_check.h"
#include "app/sim/scenario.h"
#include "bench/support/measure.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

struct LevelCost {
  bench::Summary perFrame;  // ms
  int frames = 0, events = 0, transactions = 0;
};

LevelCost playLevel(int index, double seconds, const std::string& store) {
  sim::GameHost host({});
  auto writer = std::make_unique<sim::EventJournalWriter>(host.world(), platform::openEventTable(store, nullptr));
  std::vector<double> ms;
  host.extensions().afterFrame.push_back([&](engine::World&) {
    const Clock::time_point t = Clock::now();
    writer->afterFrame();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  });
  sim::runScenario(sim::parseScenario(sim::levelCheckScenario(index, seconds).dump(), "level", host), host, kFrame);
  LevelCost cost;
  cost.perFrame = bench::summarise(ms);
  cost.frames = static_cast<int>(ms.size());
  cost.events = static_cast<int>(services::serviceOf<services::AnalyticsJournal>(host.world()).entries.size());
  writer->drain();
  cost.transactions = writer->table().transactions();
  return cost;
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  const int levels = quick ? 1 : sim::levelCount(NUMBERRUN_CONTENT_DIR);
  const double seconds = quick ? 15 : 60;
  const std::string dir = (std::filesystem::temp_directory_path() / "numberrun_analytics_bench").string();
  std::filesystem::create_directories(dir);
  const std::string store = dir + "/settings.db";
  std::filesystem::remove(store);
  std::printf("Analytics writes per frame (%d levels, %.0f s each, %.4f s frames, store in %s)\n", levels, seconds,
              kFrame, dir.c_str());
  double worstMean = 0, worstFrame = 0;
  for (int i = 0; i < levels; ++i) {
    const LevelCost c = playLevel(i, seconds, store);
    std::printf("  Level%02d: %5d frames, %3d events in %2d transactions: mean %.4f ms, p99 %.4f ms, worst %.4f ms\n",
                i + 1, c.frames, c.events, c.transactions, c.perFrame.mean, c.perFrame.p99, c.perFrame.max);
    worstMean = std::max(worstMean, c.perFrame.mean);
    worstFrame = std::max(worstFrame, c.perFrame.max);
  }
  std::printf("  highest level mean %.4f ms (goal under 0.02 ms), worst frame %.4f ms (goal at most 0.1 ms)\n",
              worstMean, worstFrame);
  std::filesystem::remove_all(dir);
  return 0;
}
