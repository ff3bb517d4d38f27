#pragma once
// `numberrun-sim levels`: every level of the gameplay scene, in order, and every file in
// content/levels/extra/, each played once by the steering bot and held to its designed outcome.
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/sim/bot_run.h"

namespace engine {
class ContentCache;
}

namespace sim {

// One level to check: an entry of the gameplay scene's `Levels`, or an extra level file.
struct LevelEntry {
  std::string name;    // the level object's name, or the file's name without ".json"
  int index = 0;       // the stored "CurrentLevel" it plays at
  std::string file;    // an extra level's path; empty for the scene's own
  bool played = true;  // false for an entry beyond the levels the game cycles through
};

// The scene's entries, then the extra files in name order.
std::vector<LevelEntry> levelEntries(const std::string& contentDir);
// How the bot plays one entry, for the table and the solver alike.
BotRunOptions botRunOptions(const LevelEntry& entry, const std::string& contentDir, double seconds, double frameTime,
                            std::shared_ptr<engine::ContentCache> cache);
// The parts with `between` between each two (the mechanics column).
std::string joined(const std::vector<std::string>& parts, const char* between);

struct LevelRow {
  std::string level;
  std::vector<std::string> mechanics;
  std::string designed;
  std::string outcome;  // "complete", "fail", "running", "never played" or "not loaded"
  int finalNumber = 0;
  int finishBlock = 0;
  int coins = 0;
  double seconds = 0;
  std::string message;  // why the row failed, when something else than the outcome did
  bool ok() const { return outcome == designed && message.empty(); }
};

LevelRow checkLevelEntry(const LevelEntry& entry, const std::string& contentDir, double seconds, double frameTime,
                         std::shared_ptr<engine::ContentCache> cache);

nlohmann::json levelRowsJson(const std::vector<LevelRow>& rows);
void printLevelTable(const std::vector<LevelRow>& rows, std::ostream& out);

// Plays every entry and prints the table (or the JSON rows); 0 when every level ends as designed.
int runLevelTable(const std::string& contentDir, double seconds, double frameTime, bool json, std::ostream& out);

}  // namespace sim
