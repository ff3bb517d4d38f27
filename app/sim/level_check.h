#pragma once
// Plays one level of the gameplay scene from a fresh start, as a player who taps start and does
// nothing else, and tells how it went: the headless check of every level.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/game_host.h"

namespace sim {

struct LevelCheck {
  int index = 0;                    // "CurrentLevel" the run starts from
  std::string outcome;              // as a scenario reports it
  double completedAt = -1;          // game time of the "Complete_level_" event, -1 without one
  int number = 0;                   // the runner's number at the end
  double height = 0;                // the runner's height at the end: far below 0 means it fell off
  std::vector<std::string> errors;  // error lines of the console
  // Complete means counted too: a run that slips past the finish may look complete without it.
  bool ok() const { return outcome == "complete" && completedAt >= 0 && errors.empty() && height > -1; }
};

// The scenario of a level check: start tapped once the menu has settled, then nothing.
nlohmann::json levelCheckScenario(int index, double seconds);
// `cache` lets checks of several levels parse the content once.
LevelCheck checkLevel(const std::string& contentDir, int index, double seconds, double frameTime,
                      std::shared_ptr<engine::ContentCache> cache = nullptr);
// How many levels the gameplay scene lists, and their objects' names in order (empty for an
// entry that names nothing).
int levelCount(const std::string& contentDir);
std::vector<std::string> levelNames(const std::string& contentDir);
// Checks every level, one line each; returns 0 when all complete cleanly, 1 otherwise.
int checkAllLevels(const std::string& contentDir, double seconds, double frameTime, std::ostream& out);

}  // namespace sim
