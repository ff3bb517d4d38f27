/*
 * Plays the game frame by frame up to a time limit and writes a timestamped account to a stream. A
 * scene-load callback and the log sink write as things happen, while the loop polls the outcome
 * and the runner's number after each frame. The callback and the loop share two locals,
 * gameplaySince and tapped, which decide when the start button is tapped and when the number is
 * followed.
 */
#include "app/sim/headless_play.h"

#include <cstdio>
#include <ostream>

#include "app/sim/scenario.h"
#include "engine/field_path.h"

namespace sim {

namespace {

std::string stamp(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "[%7.2f] ", t);
  return buf;
}

constexpr double kTapDelay = 1.0;  // seconds in the gameplay scene before the first tap

}  // namespace

int playHeadless(GameHost& host, const PlayOptions& options, std::ostream& out) {
  engine::World& w = host.world();
  if (w.buildList().empty()) {
    out << "No scenes in the build list; nothing to play.\n";
    return 1;
  }
  w.log().setSink([&](const engine::LogLine& l) { out << stamp(w.time().time) << l.text << "\n"; });
  // Negative means the current scene is not the gameplay scene. Each scene load sets it again, so
  // a reload brings a new tap.
  double gameplaySince = -1;
  bool tapped = false;
  w.onSceneLoaded([&](engine::Scene& s) {
    out << stamp(w.time().time) << "scene " << s.buildIndex() << " \"" << s.name() << "\" loaded\n";
    tapped = false;
    gameplaySince = s.name() == host.gameplayScene() ? w.time().time : -1;
  });
  if (!w.loadSceneNow(w.buildList().front())) return 1;
  nlohmann::json lastNumber;
  std::string outcome = "running";
  // The small margin absorbs rounding in the summed frame times, which could otherwise add one
  // frame at the limit.
  while (w.time().time + 1e-9 < options.seconds) {
    host.runFrame(options.frameTime);
    if (host.extensions().outcome && host.extensions().outcome(w) != outcome) {
      outcome = host.extensions().outcome(w);
      out << stamp(w.time().time) << "run "
          << (outcome == "complete" ? "complete"
              : outcome == "fail"   ? "failed"
                                    : "goes on")
          << "\n";
    }
    if (gameplaySince < 0) continue;
    if (tapped) {
      // What a player watches: the number on the runner.
      nlohmann::json number = engine::peekFieldPath(w, "Number.number");
      if (number != lastNumber && !number.is_null())
        out << stamp(w.time().time) << "number " << (lastNumber.is_null() ? "" : lastNumber.dump() + " -> ")
            << number.dump() << "\n";
      lastNumber = number;
      continue;
    }
    // With the gameplay scene loaded at 3.0 s, the tap comes on the first frame at or after 4.0 s.
    if (!options.tapStart || w.time().time < gameplaySince + kTapDelay) continue;
    tapped = true;
    std::string err = scenarioTap(w, kStartButton);
    out << stamp(w.time().time) << (err.empty() ? std::string("tap ").append(kStartButton) : "no tap: " + err) << "\n";
    // Null makes the next reading print as a plain value, without an "old -> new" pair.
    lastNumber = nullptr;
  }
  nlohmann::json where = engine::peekFieldPath(w, "ObjectMover.position");
  if (!where.is_null()) out << stamp(w.time().time) << "runner at " << where.dump() << "\n";
  out << stamp(w.time().time) << "stopped in scene \"" << w.activeScene().name() << "\"\n";
  // The sink holds references to this function's arguments and locals, so it must not outlive the
  // call.
  w.log().setSink(nullptr);
  return 0;
}

}  // namespace sim
