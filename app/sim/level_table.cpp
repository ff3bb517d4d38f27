/*
 * Turns the gameplay scene's level list and a folder of extra files into entries, has the bot play
 * those the game reaches, and compares each end with the level's own designed outcome.
 * runLevelTable drives the path: levelEntries fixes the order, checkLevelEntry makes one row from
 * one run, and the rows leave as JSON or as a text table. One content cache is shared by the whole
 * pass. LevelRow::ok() decides the verdict and the exit code, so a row with a message fails even
 * when its outcome matches.
 */
#include "app/sim/level_table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "app/sim/bot_run.h"
#include "app/sim/level_check.h"
#include "engine/content_cache.h"
#include "engine/json_text.h"
#include "game/level/level_design.h"
#include "game/manager/level_choice.h"

namespace sim {

namespace {

constexpr const char* kExtraFolder = "levels/extra";

}  // namespace

// The separator goes in only once the text is non-empty, so an empty list gives an empty string
// and empty leading parts bring no separator.
std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : between) + p;
  return s;
}

BotRunOptions botRunOptions(const LevelEntry& entry, const std::string& contentDir, double seconds, double frameTime,
                            std::shared_ptr<engine::ContentCache> cache) {
  BotRunOptions options;
  options.contentDir = contentDir;
  options.levelIndex = entry.index;
  options.levelFile = entry.file;
  options.seconds = seconds;
  options.frameTime = frameTime;
  options.cache = std::move(cache);
  return options;
}

std::vector<LevelEntry> levelEntries(const std::string& contentDir) {
  std::vector<LevelEntry> entries;
  std::vector<std::string> names = levelNames(contentDir);
  for (size_t i = 0; i < names.size(); ++i) {
    LevelEntry e;
    e.index = static_cast<int>(i);
    // An unnamed entry is called by its place counted from one: index 2 becomes "Level3".
    e.name = names[i].empty() ? "Level" + std::to_string(i + 1) : names[i];
    // Indexes count from zero, so with a period of 10 index 9 is still played and index 10 is
    // listed but not run.
    e.played = e.index < game::kLevelPeriod;
    entries.push_back(e);
  }
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With the error code passed in, a missing extra folder gives an empty range instead of an
  // exception, and the scene's levels are still returned.
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(contentDir) / kExtraFolder, ec))
    if (f.path().extension() == ".json") files.push_back(f.path());
  // Directory order is unspecified; sorting keeps the table the same from run to run.
  std::sort(files.begin(), files.end());
  // Extra levels all carry index 0; what tells them from scene entries is the non-empty file path.
  for (const auto& f : files) entries.push_back({f.stem().string(), 0, f.string(), true});
  return entries;
}

LevelRow checkLevelEntry(const LevelEntry& entry, const std::string& contentDir, double seconds, double frameTime,
                         std::shared_ptr<engine::ContentCache> cache) {
  LevelRow row;
  row.level = entry.name;
  // Such an entry costs no run. Its outcome can't equal the designed "complete", so it always
  // fails the table.
  if (!entry.played) {
    row.outcome = "never played";
    row.designed = game::LevelDesign::kComplete;
    row.message = "entry " + std::to_string(entry.index + 1) + " lies beyond the " +
                  std::to_string(game::kLevelPeriod) + " levels the game plays in turn";
    return row;
  }
  BotRun run = playWithBot(botRunOptions(entry, contentDir, seconds, frameTime, std::move(cache)));
  row.mechanics = run.mechanics;
  row.designed = run.designed;
  row.outcome = run.outcome;
  row.finalNumber = run.finalNumber;
  row.finishBlock = run.finishBlock;
  row.coins = run.coins;
  row.seconds = run.seconds;
  // A run can end well on the wrong level, so an extra file's errors are searched for one that
  // starts with its path and speaks of a level file. The results are then wiped, as they belong to
  // the stored level.
  if (!entry.file.empty())
    for (const std::string& e : run.errors)
      if (e.rfind(entry.file, 0) == 0 && e.find("level file") != std::string::npos) {
        // The file did not load and the stored level played in its place.
        row.outcome = "not loaded";
        row.mechanics.clear();
        row.finalNumber = row.finishBlock = row.coins = 0;
        row.seconds = 0;
        break;
      }
  // Only the first error is kept, and it alone makes ok() false.
  if (!run.errors.empty()) row.message = run.errors.front();
  if (row.designed != game::LevelDesign::kComplete && row.designed != game::LevelDesign::kFail && row.message.empty())
    row.message = "LevelDesign.designed is \"" + row.designed + "\"; it is \"complete\" or \"fail\"";
  return row;
}

nlohmann::json levelRowsJson(const std::vector<LevelRow>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const LevelRow& r : rows) {
    nlohmann::json j = {{"level", r.level},     {"mechanics", r.mechanics},     {"designed", r.designed},
                        {"outcome", r.outcome}, {"finalNumber", r.finalNumber}, {"finishBlock", r.finishBlock},
                        {"coins", r.coins},     {"seconds", r.seconds}};
    if (!r.message.empty()) j["message"] = r.message;
    out.push_back(j);
  }
  return out;
}

void printLevelTable(const std::vector<LevelRow>& rows, std::ostream& out) {
  out << "level         designed  outcome       final  block  coins  seconds  mechanics\n";
  for (const LevelRow& r : rows) {
    char line[200];
    // snprintf cuts the fixed columns at 199 characters; the mechanics are streamed separately, so
    // their length has no limit.
    std::snprintf(line, sizeof line, "%-12s  %-8s  %-12s  %5d  %5d  %5d  %7.2f  ", r.level.c_str(), r.designed.c_str(),
                  r.outcome.c_str(), r.finalNumber, r.finishBlock, r.coins, r.seconds);
    out << line << joined(r.mechanics, ", ") << (r.ok() ? "" : "  <- not as designed") << "\n";
    if (!r.message.empty()) out << "    " << r.message << "\n";
  }
}

int runLevelTable(const std::string& contentDir, double seconds, double frameTime, bool json, std::ostream& out) {
  std::vector<LevelEntry> entries = levelEntries(contentDir);
  if (entries.empty()) {
    out << "The gameplay scene lists no levels.\n";
    return 1;
  }
  // Passed to every run, so that they share one cache.
  auto cache = std::make_shared<engine::ContentCache>();
  std::vector<LevelRow> rows;
  for (const LevelEntry& e : entries) rows.push_back(checkLevelEntry(e, contentDir, seconds, frameTime, cache));
  const auto bad = std::count_if(rows.begin(), rows.end(), [](const LevelRow& r) { return !r.ok(); });
  if (json) {
    out << engine::writeJson(levelRowsJson(rows), 2) << "\n";
  } else {
    printLevelTable(rows, out);
    out << (bad == 0 ? "All " + std::to_string(rows.size()) + " levels end as designed."
                     : std::to_string(bad) + " of " + std::to_string(rows.size()) + " levels do not end as designed.")
        << "\n";
  }
  return bad == 0 ? 0 : 1;
}

}  // namespace sim
