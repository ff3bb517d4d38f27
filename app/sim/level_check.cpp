/*
 * Checks levels by playing each in its own GameHost through a generated scenario and reading the
 * verdict from the scenario's JSON output and the world's log. checkAllLevels first asks the
 * gameplay scene for its level list, then runs checkLevel for each index and prints a line per
 * level. A fresh host with an empty store path keeps progress from leaking between levels, while
 * the parsed content is shared through one cache.
 */
#include "app/sim/level_check.h"

#include <cstdio>
#include <ostream>

#include "app/sim/scenario.h"

namespace sim {

namespace {

constexpr double kStartTap = 5.5;  // after the start sequence has settled

nlohmann::json run(GameHost& host, const nlohmann::json& doc, const std::string& name, double frameTime) {
  // The document goes through text so that it takes the same parser, with the same checks, as a
  // scenario read from a file.
  return runScenario(parseScenario(doc.dump(), name, host), host, frameTime);
}

}  // namespace

nlohmann::json levelCheckScenario(int index, double seconds) {
  return {{"prefs", {{"CurrentLevel", index}}},
          {"steps", nlohmann::json::array({{{"at", kStartTap}, {"tap", "Canvas/MainMenu/Start"}}})},
          {"until", {{"seconds", seconds}}},
          {"dump", {"Number.number", "ObjectMover.position"}}};
}

LevelCheck checkLevel(const std::string& contentDir, int index, double seconds, double frameTime,
                      std::shared_ptr<engine::ContentCache> cache) {
  HostOptions options{contentDir, "", 1, nullptr};
  options.contentCache = std::move(cache);
  GameHost host(options);
  nlohmann::json out = run(host, levelCheckScenario(index, seconds), "level " + std::to_string(index + 1), frameTime);
  LevelCheck c;
  c.index = index;
  c.outcome = out.value("outcome", "running");
  // rfind with position 0 is a prefix test. If several events match, the time of the last one
  // stays.
  for (const auto& e : out["events"])
    if (e["name"].get<std::string>().rfind("Complete_level_", 0) == 0) c.completedAt = e["time"];
  if (out["dump"]["Number.number"].is_number()) c.number = out["dump"]["Number.number"];
  // Element 1 of the position is the height, which ok() compares with -1 to tell a fall.
  if (out["dump"]["ObjectMover.position"].is_array()) c.height = out["dump"]["ObjectMover.position"][1];
  for (const auto& line : host.world().log().lines())
    if (line.level == engine::LogLevel::Error) c.errors.push_back(line.text);
  return c;
}

std::vector<std::string> levelNames(const std::string& contentDir) {
  GameHost host({contentDir, "", 1, nullptr});
  // Zero seconds is enough because only the loaded scene's level list is wanted, not any play.
  nlohmann::json out = run(host, {{"until", {{"seconds", 0}}}, {"dump", {"GameManager.Levels"}}}, "levels", 1.0 / 60.0);
  std::vector<std::string> names;
  // An entry that is no object still adds an empty name, so positions in the list stay equal to
  // level indexes and levelCount counts it.
  for (const auto& level : out["dump"]["GameManager.Levels"])
    names.push_back(level.is_object() ? level.value("name", "") : "");
  return names;
}

int levelCount(const std::string& contentDir) { return static_cast<int>(levelNames(contentDir).size()); }

int checkAllLevels(const std::string& contentDir, double seconds, double frameTime, std::ostream& out) {
  int count = levelCount(contentDir);
  if (count == 0) {
    out << "The gameplay scene lists no levels.\n";
    return 1;
  }
  int bad = 0;
  auto cache = std::make_shared<engine::ContentCache>();
  for (int i = 0; i < count; ++i) {
    LevelCheck c = checkLevel(contentDir, i, seconds, frameTime, cache);
    char line[160];
    // Indexes start at 0 but names at 1, so index 3 prints as Level04. Adding 0.5 before the cast
    // rounds the time: 31.6 shows as "done at 32 s".
    std::snprintf(line, sizeof line, "Level%02d  %-8s  %s  number %d%s", i + 1, c.outcome.c_str(),
                  c.completedAt >= 0
                      ? ("done at " + std::to_string(static_cast<int>(c.completedAt + 0.5)) + " s").c_str()
                      : "not done   ",
                  c.number, c.height > -1 ? "" : "  fell off the track");
    out << line << "\n";
    for (const std::string& e : c.errors) out << "    " << e << "\n";
    if (!c.ok()) ++bad;
  }
  out << (bad == 0 ? "All " + std::to_string(count) + " levels complete."
                   : std::to_string(bad) + " of " + std::to_string(count) + " levels did not complete cleanly.")
      << "\n";
  return bad == 0 ? 0 : 1;
}

}  // namespace sim
