/*
 * Finds out how each level can go by having a bot play many sequences of lane choices and
 * comparing the ends. solveEntries plays each level once in this process to learn its choice
 * points, turns them into sequences, plays those in worker processes and folds the answers into
 * one LevelSolve per level. runSolve then flags levels whose results look wrong for their design,
 * can write each best line as a replayable scenario, and prints a text or markdown report. Its
 * return value is 0 when nothing is flagged, 1 when something is or no level exists, and 3 when a
 * scenario cannot be written.
 */
#include "app/sim/level_solve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <set>
#include <sstream>

#include "app/sim/scenario.h"
#include "app/sim/worker_processes.h"
#include "engine/content_cache.h"
#include "engine/json_text.h"
#include "game/level/level_design.h"

namespace sim {

namespace {

// A run crosses the process border as text, so what the parent needs from it must be added both
// here and in runFromAnswer. Each path entry is an array in the order at, dx, frames, x, z.
nlohmann::json runAnswer(const BotRun& run) {
  nlohmann::json path = nlohmann::json::array();
  for (const bot::LaneChange& c : run.path) path.push_back({c.at, c.dx, c.frames, c.x, c.z});
  return {{"o", run.outcome}, {"n", run.finalNumber}, {"b", run.finishBlock},
          {"s", run.seconds}, {"t", run.startedAt},   {"p", path}};
}

BotRun runFromAnswer(const std::string& text) {
  BotRun run;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // An empty or broken answer parses to something other than an object. The run then counts as
  // played but not completed, so one lost worker does not stop the whole solve.
  if (!j.is_object()) {
    run.outcome = "running";
    run.errors.push_back("a worker gave no answer for this line");
    return run;
  }
  run.outcome = j.value("o", "running");
  run.finalNumber = j.value("n", 0);
  run.finishBlock = j.value("b", 0);
  run.seconds = j.value("s", 0.0);
  run.startedAt = j.value("t", 0.0);
  for (const auto& c : j["p"])
    run.path.push_back({c[0].get<double>(), c[3].get<float>(), c[4].get<float>(), c[1].get<float>(), c[2].get<int>()});
  return run;
}

// The better of two finished runs: completed, then further along the finish, then larger.
bool betterRun(const BotRun& a, const BotRun& b) {
  // Only when both or neither completed do the finish block and then the number decide. A full tie
  // returns false, as a strict comparison.
  if ((a.outcome == "complete") != (b.outcome == "complete")) return a.outcome == "complete";
  if (a.finishBlock != b.finishBlock) return a.finishBlock > b.finishBlock;
  return a.finalNumber > b.finalNumber;
}

std::string percent(double share) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.0f%%", share * 100);
  return buf;
}

std::string numberText(const std::optional<int>& n) { return n ? std::to_string(*n) : "-"; }

}  // namespace

// Each returned sequence holds one lane index per choice row. All combinations are listed if they
// number at most `most`, otherwise a seeded sample of exactly `most` is drawn. No rows give one
// empty sequence, so a level without choices is still played once.
std::vector<std::vector<int>> choiceSequences(const std::vector<bot::ChoiceRow>& rows, size_t most,
                                              std::uint64_t seed) {
  // A double, because the product over many rows could overflow an integer.
  double all = 1;
  for (const auto& r : rows) all *= static_cast<double>(r.lanes.size());
  std::vector<std::vector<int>> out;
  if (all <= static_cast<double>(most)) {
    std::vector<int> line(rows.size(), 0);
    for (;;) {
      out.push_back(line);
      // Counts like an odometer with the first row turning fastest: a row that reaches its lane
      // count goes back to 0 and carries into the next. Two rows of 2 and 3 lanes give (0,0),
      // (1,0), (0,1), (1,1), (0,2), (1,2). When the carry leaves the last row, every combination
      // has been listed.
      size_t k = 0;
      while (k < rows.size() && ++line[k] == static_cast<int>(rows[k].lanes.size())) line[k++] = 0;
      if (k == rows.size()) return out;
    }
  }
  // A sample of distinct sequences, the same for the same seed on every machine.
  std::mt19937_64 random(seed);
  // Repeats are dropped and drawn again. The loop can end because more than `most` distinct
  // sequences exist here.
  std::set<std::vector<int>> seen;
  while (out.size() < most) {
    std::vector<int> line;
    // The generator's values are fixed by the standard, while those of
    // std::uniform_int_distribution differ between libraries, so a plain remainder keeps the
    // sample repeatable.
    for (const auto& r : rows) line.push_back(static_cast<int>(random() % r.lanes.size()));
    if (seen.insert(line).second) out.push_back(line);
  }
  return out;
}

// An empty result means nothing to flag. A level that is never played gets just that one flag,
// since its counts say nothing, and one not designed to be completed is flagged only for load
// problems.
std::vector<std::string> solveFlags(const LevelSolve& level) {
  std::vector<std::string> flags;
  if (!level.entry.played) return {"never played: beyond the levels the game plays in turn"};
  for (const std::string& p : level.problems) flags.push_back("does not load cleanly: " + p);
  if (level.designed != game::LevelDesign::kComplete) return flags;  // a trap is meant to be lost
  if (level.completed == 0)
    flags.push_back("no line completes it");
  else if (level.completed == level.played && !level.choiceMatters)
    flags.push_back("every line completes it and no choice matters");
  if (level.bestBlock == 0)
    flags.push_back(std::string("its best line does not reach the first ") + (level.ending == Ending::Stairs ? "step up"
                                                                              : level.ending == Ending::Blocks
                                                                                  ? "finish block"
                                                                                  : "finish"));
  return flags;
}

std::vector<LevelSolve> solveLevels(const SolveOptions& options) {
  std::vector<LevelEntry> entries;
  for (const LevelEntry& e : levelEntries(options.contentDir))
    if (!options.shippedOnly || e.file.empty()) entries.push_back(e);
  return solveEntries(entries, options);
}

// The result keeps the order of the entries, with one LevelSolve each, even for those never
// played. Jobs of all levels share one list, so a level with many sequences spreads over all
// workers.
std::vector<LevelSolve> solveEntries(const std::vector<LevelEntry>& entries, const SolveOptions& options) {
  auto cache = std::make_shared<engine::ContentCache>();
  std::vector<LevelSolve> levels;
  for (const LevelEntry& e : entries) {
    LevelSolve level;
    level.entry = e;
    levels.push_back(std::move(level));
  }
  // One run of each level finds its layout and parses the content before the workers fork.
  struct Job {
    size_t level;
    std::vector<int> line;
  };
  std::vector<Job> jobs;
  auto optionsFor = [&](const LevelEntry& e, std::vector<int> line) {
    BotRunOptions o = botRunOptions(e, options.contentDir, options.seconds, options.frameTime, cache);
    o.line = std::move(line);
    return o;
  };
  for (size_t i = 0; i < levels.size(); ++i) {
    LevelSolve& l = levels[i];
    if (!l.entry.played) continue;
    // An empty line is enough to learn the layout. This run fills the level's facts but is not
    // counted in `played` and cannot become the best run.
    BotRun first = playWithBot(optionsFor(l.entry, {}));
    l.designed = first.designed;
    l.mechanics = first.mechanics;
    l.length = first.length;
    l.speed = first.speed;
    l.ending = first.ending;
    l.problems = first.errors;
    l.choicePoints = static_cast<int>(first.choices.size());
    // The full number of combinations, which can be far above the number played: six points with 3
    // lanes each make 729, whatever mostSequences allows.
    for (const auto& c : first.choices) l.allSequences *= static_cast<double>(c.lanes.size());
    for (auto& line : choiceSequences(first.choices, options.mostSequences, options.sampleSeed))
      jobs.push_back({i, line});
  }
  const int workers = options.jobs > 0 ? options.jobs : availableCores();
  // answers[j] belongs to jobs[j], which is how a result finds its level and line again.
  std::vector<std::string> answers = runInWorkers(jobs.size(), workers, [&](size_t j) {
    return runAnswer(playWithBot(optionsFor(levels[jobs[j].level].entry, jobs[j].line))).dump();
  });
  std::vector<std::optional<std::pair<int, int>>> firstEnd(levels.size());
  for (size_t j = 0; j < jobs.size(); ++j) {
    LevelSolve& l = levels[jobs[j].level];
    BotRun run = runFromAnswer(answers[j]);
    ++l.played;
    // Two runs end alike when this pair matches. Completing with 120 at block 5 gives {120, 5},
    // and any run that does not complete gives -1 with its block, so the numbers of two lost runs
    // are not compared.
    std::pair<int, int> end{run.outcome == "complete" ? run.finalNumber : -1, run.finishBlock};
    // Comparing each run with the level's first one is enough: if all equal the first, they equal
    // each other.
    if (!firstEnd[jobs[j].level])
      firstEnd[jobs[j].level] = end;
    else if (*firstEnd[jobs[j].level] != end)
      l.choiceMatters = true;
    if (run.outcome == "complete") {
      ++l.completed;
      // Only completed runs count here, so both stay empty, shown as "-", when no line completes
      // the level.
      l.lowest = l.lowest ? std::min(*l.lowest, run.finalNumber) : run.finalNumber;
      l.highest = l.highest ? std::max(*l.highest, run.finalNumber) : run.finalNumber;
    }
    l.bestBlock = std::max(l.bestBlock, run.finishBlock);
    // played was raised above, so 1 marks the first run, which is taken whatever its result. Later
    // ties keep the earlier line.
    if (l.played == 1 || betterRun(run, l.best)) {
      l.best = run;
      l.bestLine = jobs[j].line;
    }
  }
  return levels;
}

// Replays the best line without the bot: a tap at the time the bot's run started, then each
// recorded lane change as a horizontal drag. The end leaves 3 seconds of slack and rounds up, so a
// start at 5.5 and 30.2 seconds of play give 39.
nlohmann::json bestLineScenario(const LevelSolve& level) {
  nlohmann::json steps = nlohmann::json::array();
  steps.push_back({{"at", level.best.startedAt}, {"tap", kStartButton}});
  for (const bot::LaneChange& c : level.best.path)
    steps.push_back({{"at", c.at}, {"drag", {{"dx", c.dx}, {"dy", 0}, {"frames", c.frames}}}});
  nlohmann::json doc = {{"seed", 1},
                        {"prefs", {{"CurrentLevel", level.entry.index}}},
                        {"steps", steps},
                        {"until", {{"seconds", std::ceil(level.best.startedAt + level.best.seconds + 3)}}},
                        {"dump", {"Number.number"}}};
  // Levels from the scene are chosen by the "CurrentLevel" preference alone. A level from a file
  // also needs its path here.
  if (!level.entry.file.empty()) doc["level"] = level.entry.file;
  return doc;
}

std::string levelMarkdown(const std::vector<LevelSolve>& levels) {
  std::ostringstream md;
  md << "| Level | Mechanics | Length | Speed | Choice points | Lines played | Complete | Lowest | Highest | Best "
        "finish |\n";
  md << "|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelSolve& l : levels) {
    if (!l.entry.file.empty()) continue;  // the shipped levels only
    char length[16], speed[16];
    std::snprintf(length, sizeof length, "%.0f", l.length);
    // %g drops trailing zeros, so 8.0 prints as "8" and 7.5 stays "7.5".
    std::snprintf(speed, sizeof speed, "%g", l.speed);
    md << "| " << l.entry.name << " | " << joined(l.mechanics, ", ") << " | " << length << " | " << speed << " | "
       << l.choicePoints << " | " << l.played << " | " << percent(l.completeShare()) << " | " << numberText(l.lowest)
       << " | " << numberText(l.highest) << " | " << l.bestBlock << " (" << endingName(l.ending) << ") |\n";
  }
  return md.str();
}

int runSolve(const SolveOptions& options, std::ostream& out) {
  std::vector<LevelSolve> levels = solveLevels(options);
  if (levels.empty()) {
    out << "The gameplay scene lists no levels.\n";
    return 1;
  }
  int flagged = 0;
  // A level counts once however many flags it has.
  for (const LevelSolve& l : levels) flagged += solveFlags(l).empty() ? 0 : 1;
  if (!options.writeBest.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.writeBest, ec);
    for (const LevelSolve& l : levels) {
      // Without a played line there is no best run to write down.
      if (!l.entry.played || l.played == 0) continue;
      std::ofstream file(std::filesystem::path(options.writeBest) / (l.entry.name + ".json"));
      file << engine::writeJson(bestLineScenario(l), 2) << "\n";
      // A failed open also leaves the stream in a failed state, so this test covers a folder that
      // could not be created as well as a failed write.
      if (!file) {
        out << options.writeBest << ": cannot write " << l.entry.name << ".json\n";
        return 3;
      }
    }
  }
  if (options.markdown) {
    out << levelMarkdown(levels);
    return flagged == 0 ? 0 : 1;
  }
  for (const LevelSolve& l : levels) {
    char line[240];
    std::snprintf(line, sizeof line, "%-12s  choices %d  lines %zu of %.0f  complete %s  numbers %s..%s  best %s %d",
                  l.entry.name.c_str(), l.choicePoints, l.played, l.allSequences, percent(l.completeShare()).c_str(),
                  numberText(l.lowest).c_str(), numberText(l.highest).c_str(), endingName(l.ending), l.bestBlock);
    out << line << "\n";
    for (const std::string& f : solveFlags(l)) out << "    flagged: " << f << "\n";
  }
  out << (flagged == 0 ? "No level flagged."
                       : std::to_string(flagged) + " of " + std::to_string(levels.size()) + " levels flagged.")
      << "\n";
  return flagged == 0 ? 0 : 1;
}

}  // namespace sim
