#pragma once
// `numberrun-sim levels --solve`: proves each level by playing it once per sequence of lane
// choices at its choice rows (every sequence up to a bound, a seeded sample beyond), each run on
// the real game code from a fresh scene, spread over worker processes.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/track_layout.h"
#include "app/build_info.h"
#include "app/sim/bot_run.h"
#include "app/sim/level_table.h"

namespace sim {

struct SolveOptions {
  std::string contentDir = NUMBERRUN_CONTENT_DIR;
  int jobs = 0;          // worker processes; 0: one per core
  double seconds = 120;  // game seconds a run may take
  double frameTime = 1.0 / 60.0;
  size_t mostSequences = 4096;  // every sequence up to this many, a sample of this many beyond
  std::uint64_t sampleSeed = 1;
  std::string writeBest;     // a folder: each level's best line as a scenario file
  bool markdown = false;     // print the README's level table instead
  bool shippedOnly = false;  // leave out content/levels/extra/
};

// The sequences to play: lane index per choice row.
std::vector<std::vector<int>> choiceSequences(const std::vector<bot::ChoiceRow>& rows, size_t most, std::uint64_t seed);

struct LevelSolve {
  LevelEntry entry;
  std::string designed = "complete";
  std::vector<std::string> mechanics;
  float length = 0, speed = 0;
  Ending ending = Ending::None;
  int choicePoints = 0;
  double allSequences = 1;  // how many there are
  size_t played = 0;        // how many were played
  size_t completed = 0;
  std::optional<int> lowest, highest;  // numbers that completed the level
  int bestBlock = 0;
  bool choiceMatters = false;  // two lines ended differently
  std::vector<int> bestLine;
  BotRun best;                        // the run of the best line
  std::vector<std::string> problems;  // load messages of the level
  double completeShare() const { return played ? static_cast<double>(completed) / static_cast<double>(played) : 0; }
};

// Why a level is flagged; empty when it is fine.
std::vector<std::string> solveFlags(const LevelSolve& level);

// Solves every level and prints the per-level lines (or the markdown table); 1 on any flag.
int runSolve(const SolveOptions& options, std::ostream& out);

// The README's level table for these results.
std::string levelMarkdown(const std::vector<LevelSolve>& levels);
// Solves the levels without printing: every entry of the content, or the given ones.
std::vector<LevelSolve> solveLevels(const SolveOptions& options);
std::vector<LevelSolve> solveEntries(const std::vector<LevelEntry>& entries, const SolveOptions& options);

// The best line as a scenario document that replays it.
nlohmann::json bestLineScenario(const LevelSolve& level);

}  // namespace sim
