#pragma once
// `numberrun-sim check`: loads level files the way the game plays them (in place of the chosen
// level of the gameplay scene) without playing, and prints every problem the load finds.
#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

// Each a line naming the file, the object path and the field; empty for a clean level.
std::vector<std::string> checkLevelFile(const std::string& contentDir, const std::string& path);

// The files to check: files as given, folders by every ".json" below them, in name order. A
// path that is neither is a problem of its own.
std::vector<std::string> levelFilesIn(const std::vector<std::string>& paths, std::vector<std::string>& problems);

// Prints one line per problem to `out` and a count to `summary`; 0 when every file is clean,
// 1 when any problem was found.
int checkLevelFiles(const std::string& contentDir, const std::vector<std::string>& paths, std::ostream& out,
                    std::ostream& summary);

}  // namespace sim
