#pragma once
// One level played by the steering bot, from a fresh gameplay scene with start tapped at once,
// stopped as soon as the run's outcome is known. `play --bot`, `levels` and the solver's runs.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/bot/level_bot.h"
#include "app/build_info.h"

namespace engine {
class ContentCache;
}

namespace sim {

struct BotRunOptions {
  std::string contentDir = NUMBERRUN_CONTENT_DIR;
  int levelIndex = 0;     // the stored "CurrentLevel": which level object plays (and the level's kind)
  std::string levelFile;  // not empty: this file plays in that level's place
  std::uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;
  double seconds = 120;               // game seconds after the start tap before the run counts as still running
  double afterCompletion = 0;         // game seconds played on after a completion, to see where the number stops
  std::vector<int> line;              // lanes at the choice rows (the solver); empty: the bot picks
  std::vector<std::string> platform;  // stand-in settings, as --platform takes them
  std::shared_ptr<engine::ContentCache> cache;
};

// How a level ends, which decides what reaching its first finish block means.
enum class Ending { Blocks, Stairs, FinishNumber, Clash, HoleTrack, None };
const char* endingName(Ending e);

struct BotRun {
  std::string level;                // the level object's name
  std::string outcome = "running";  // "complete", "fail", "running"
  int finalNumber = 0;
  // Finish blocks smashed; steps climbed up from on stairs; 1 for a broken finish number, and for a
  // clash or hole track the number reached.
  int finishBlock = 0;
  int coins = 0;         // what the completed run pays at the stored income
  double seconds = 0;    // game seconds from the start tap to the outcome
  double startedAt = 0;  // game time of the start tap
  float height = 0;      // the number's height at the end: far below 0 means it fell off
  std::vector<bot::LaneChange> path;
  std::vector<std::string> mechanics;  // tags the level's objects carry
  std::string designed = "complete";
  std::vector<bot::ChoiceRow> choices;
  Ending ending = Ending::None;
  float length = 0;                 // where steering ends, or the end of the ground
  float speed = 0;                  // the level's forward speed
  std::vector<std::string> errors;  // error lines of the console
};

BotRun playWithBot(const BotRunOptions& options);

// "12" (a level index) or a level file path into the options; false when it is neither.
bool parseLevelArgument(const std::string& text, BotRunOptions& options);

// The run as `play --bot` prints it.
nlohmann::json botRunJson(const BotRun& run);

}  // namespace sim
