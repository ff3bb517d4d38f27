/*
 * Validates level files by building each one inside a freshly loaded gameplay scene and collecting
 * the messages, without running a frame. checkLevelFiles expands the given paths into files, runs
 * checkLevelFile on each and gathers all problems in one list, from which both the printed lines
 * and the exit code come. Unreadable or unparsable files stop early with a single message, while
 * problems in a parsed level add up.
 */
#include "app/sim/level_file_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/sim/game_host.h"
#include "engine/json_text.h"
#include "engine/quoting.h"
#include "engine/world.h"
#include "platform/assets/file_assets.h"
#include "track/level_file.h"

namespace sim {

namespace fs = std::filesystem;

std::vector<std::string> checkLevelFile(const std::string& contentDir, const std::string& path) {
  // Used only in messages. Reading and building take the path as given.
  const std::string file = engine::escapeText(path);
  auto text = platform::readFile(path);
  if (!text) return {file + ": cannot read the level file"};
  engine::JsonParse parsed = engine::parseContent(*text);
  if (!parsed.ok()) return {file + ": not a level file: " + parsed.error};
  std::vector<std::string> problems;
  // Pruned content still parsed, so this is noted and the check goes on to find the level's other
  // problems.
  if (parsed.pruned) problems.push_back(file + ": " + engine::prunedMessage());

  // In the gameplay scene, so its scene paths ("Player", "Levels/Level04/Gate1") resolve as in play.
  GameHost host({contentDir, "", 1, nullptr});
  engine::World& w = host.world();
  if (host.gameplayScene().empty() || !w.loadSceneNow(host.gameplayScene()))
    return {file + ": cannot check: the gameplay scene of " + contentDir + " does not load"};
  track::LevelBuild built = track::buildLevelInstead(w, parsed.value, path);
  problems.insert(problems.end(), built.errors.begin(), built.errors.end());
  // built.level is null when nothing could be built, and the errors copied above already tell why.
  if (built.level && built.startsActive)
    problems.push_back(file + ": object " + engine::quoteText(built.level->path()) +
                       ": active: the level starts switched on; give it \"active\": false (the game switches on the "
                       "level it plays)");
  return problems;
}

std::vector<std::string> levelFilesIn(const std::vector<std::string>& paths, std::vector<std::string>& problems) {
  std::vector<std::string> files;
  for (const std::string& p : paths) {
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing, so it falls
    // through to the last branch and becomes a problem line.
    if (fs::is_directory(p, ec)) {
      std::vector<std::string> found;
      for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") found.push_back(it->path().string());
      // Directory iteration has no fixed order, so sorting keeps the output the same between runs.
      // Each folder is sorted by itself and the order of the arguments stays. A file named twice
      // is checked twice.
      std::sort(found.begin(), found.end());
      if (found.empty()) problems.push_back(engine::escapeText(p) + ": no level files (.json) in this folder");
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(p, ec)) {
      files.push_back(p);
    } else {
      problems.push_back(engine::escapeText(p) + ": no such level file or folder");
    }
  }
  return files;
}

int checkLevelFiles(const std::string& contentDir, const std::vector<std::string>& paths, std::ostream& out,
                    std::ostream& summary) {
  std::vector<std::string> problems;
  std::vector<std::string> files = levelFilesIn(paths, problems);
  for (const std::string& f : files) {
    std::vector<std::string> found = checkLevelFile(contentDir, f);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  for (const std::string& p : problems) out << p << "\n";
  // The count covers files found, while paths that matched nothing show up only as problems. Zero
  // problems reads "no problems", one reads "1 problem".
  summary << files.size() << (files.size() == 1 ? " level file" : " level files") << " checked, "
          << (problems.empty() ? "no" : std::to_string(problems.size()))
          << (problems.size() == 1 ? " problem" : " problems") << "\n";
  return problems.empty() ? 0 : 1;
}

}  // namespace sim
