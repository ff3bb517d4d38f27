#include "app/sim/headless_play.h"

#include <cstdio>
#include <ostream>

namespace sim {

namespace {
std::string stamp(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "[%7.2f] ", t);
  return buf;
}
}  // namespace

int playHeadless(GameHost& host, double seconds, double frameTime, std::ostream& out) {
  engine::World& w = host.world();
  if (w.buildList().empty()) {
    out << "No scenes in the build list; nothing to play.\n";
    return 1;
  }
  w.log().setSink([&](const engine::LogLine& l) { out << stamp(w.time().time) << l.text << "\n"; });
  w.onSceneLoaded([&](engine::Scene& s) {
    out << stamp(w.time().time) << "scene " << s.buildIndex() << " \"" << s.name() << "\" loaded\n";
  });
  if (!w.loadSceneNow(w.buildList().front())) return 1;
  while (w.time().time + 1e-9 < seconds) w.runFrame(frameTime);
  out << stamp(w.time().time) << "stopped in scene \"" << w.activeScene().name() << "\"\n";
  w.log().setSink(nullptr);
  return 0;
}

}  // namespace sim
