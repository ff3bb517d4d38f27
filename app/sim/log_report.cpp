#include "app/sim/log_report.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"

namespace sim {

namespace {

struct LogClock {
  std::vector<double> times;  // one per line the console keeps, from line number `first`
  size_t first = 0;
  double frameStart = 0;

  void stamp(engine::World& w, double time) {
    const engine::Log& log = w.log();
    size_t keptFrom = log.written() - log.lines().size();
    if (keptFrom > first) {  // lines cleared or let go by the console
      times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(std::min(keptFrom - first, times.size())));
      first = keptFrom;
    }
    times.resize(log.lines().size(), time);
  }
};

}  // namespace

void addLogReport(SimExtensions& ext) {
  auto clock = std::make_shared<LogClock>();
  // Steps run just before a frame at the same game time, so their lines share its time.
  ext.beforeFrame.push_back([clock](engine::World& w) { clock->frameStart = w.time().time; });
  ext.afterFrame.push_back([clock](engine::World& w) { clock->stamp(w, clock->frameStart); });
  ext.reporters.push_back([clock](engine::World& w, nlohmann::json& out) {
    clock->stamp(w, w.time().time);
    nlohmann::json lines = nlohmann::json::array();
    const auto& log = w.log().lines();
    for (size_t i = 0; i < log.size(); ++i) lines.push_back({{"time", clock->times[i]}, {"line", log[i].text}});
    out["logAt"] = lines;
  });
}

}  // namespace sim
