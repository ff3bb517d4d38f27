#pragma once
// `numberrun-sim soak`: many levels in a row in one process, played by random steering and random
// taps on every button a tap reaches, with the stand-ins answering at random (fills, failures,
// early closes, purchases answered late or twice). After each run the game's promises are checked:
// the run ended, rewards came only from videos watched to the end and every such video paid, the
// coins never went negative, a bought ad removal stayed, and no error line was written.
#include <cstdint>
#include <ostream>
#include <string>

namespace sim {

struct SoakOptions {
  int runs = 100;
  std::uint64_t seed = 1;
  std::string storePath;  // empty: a fresh memory store
  std::string contentDir = NUMBERRUN_CONTENT_DIR;
  double frameTime = 1.0 / 60.0;
  // A run not ended this long after it began breaks the soak (the game's own guard is 600 s).
  double runSeconds = 660;
  std::string breaksDir = "soak-breaks";  // where each break's scenario file goes
};

// Prints one row per run and one per break; returns 0 with no break, 1 with any.
int runSoak(const SoakOptions& options, std::ostream& out);

}  // namespace sim
