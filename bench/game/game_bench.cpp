// game_bench: what the game costs headless, against the goals in bench/README.md: a gameplay
// reload, the worst frame of each level, how many times real time the levels play, how loading
// grows with the objects in a level, and the memory the level check holds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/game_host.h"
#include "app/sim/level_check.h"
#include "app/sim/scenario.h"
#include "bench/support/measure.h"
#include "engine/engine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct FrameTime {
  double ms = 0, at = 0;
  int level = 0;
};

struct LevelFigures {
  double gameSeconds = 0, wallMs = 0;
  FrameTime worst;
  std::vector<double> loadFrames;  // ms
  // With `keepFrames`: every frame without a scene load, by level, in the order played.
  std::vector<std::vector<FrameTime>> frames;
};

// Plays each level as the level check does, timing every frame; a frame that loads a scene and
// the first frame of the scene it loaded are the load's and are kept apart.
LevelFigures playLevels(int count, double seconds, bool keepFrames) {
  LevelFigures f;
  if (keepFrames) f.frames.resize(static_cast<size_t>(count));
  auto cache = std::make_shared<engine::ContentCache>();
  for (int i = 0; i < count; ++i) {
    sim::HostOptions options;
    options.contentCache = cache;
    Clock::time_point start = Clock::now();
    sim::GameHost host(options);
    Clock::time_point frameStart;
    size_t loads = 1;          // the scenario loads its scene before the first frame,
    bool firstOfScene = true;  // whose first frame starts everything in it
    host.extensions().beforeFrame.push_back([&](engine::World&) { frameStart = Clock::now(); });
    host.extensions().afterFrame.push_back([&](engine::World& w) {
      double ms = msSince(frameStart);
      bool loaded = w.sceneLoads().size() != loads;
      loads = w.sceneLoads().size();
      bool loadFrame = loaded || firstOfScene;
      firstOfScene = loaded;
      if (loadFrame) {
        f.loadFrames.push_back(ms);
        return;
      }
      FrameTime frame{ms, w.time().time, i};
      if (ms > f.worst.ms) f.worst = frame;
      if (keepFrames) f.frames[static_cast<size_t>(i)].push_back(frame);
    });
    nlohmann::json out =
        sim::runScenario(sim::parseScenario(sim::levelCheckScenario(i, seconds).dump(), "level", host), host, kFrame);
    f.wallMs += msSince(start);
    f.gameSeconds += host.world().time().time;
  }
  return f;
}

// The slowest frames of the levels, each frame's time the least of `passes` plays: the levels
// play the same every time, so the least time is the frame's own cost without the machine's
// interruptions.
std::vector<FrameTime> slowestFrames(int count, double seconds, int passes, size_t keep) {
  LevelFigures best = playLevels(count, seconds, true);
  for (int p = 1; p < passes; ++p) {
    LevelFigures again = playLevels(count, seconds, true);
    for (size_t l = 0; l < best.frames.size(); ++l)
      for (size_t k = 0; k < best.frames[l].size() && k < again.frames[l].size(); ++k)
        best.frames[l][k].ms = std::min(best.frames[l][k].ms, again.frames[l][k].ms);
  }
  std::vector<FrameTime> all;
  for (auto& level : best.frames) all.insert(all.end(), level.begin(), level.end());
  keep = std::min(keep, all.size());
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep), all.end(),
                    [](const FrameTime& a, const FrameTime& b) { return a.ms > b.ms; });
  all.resize(keep);
  return all;
}

// A gameplay reload, from the request to the end of the next level's first frame.
std::vector<double> reloads(int count, double& rssBefore, double& rssAfter) {
  sim::GameHost host({});
  engine::World& w = host.world();
  w.loadSceneNow(host.gameplayScene());
  for (int i = 0; i < 30; ++i) host.runFrame(kFrame);
  std::vector<double> s;  // ms
  for (int i = 0; i < count; ++i) {
    if (i == count / 10) rssBefore = bench::memoryMb("VmRSS");
    Clock::time_point t = Clock::now();
    w.loadScene(host.gameplayScene());
    host.runFrame(kFrame);
    host.runFrame(kFrame);
    s.push_back(msSince(t));
    for (int k = 0; k < 5; ++k) host.runFrame(kFrame);
  }
  rssAfter = bench::memoryMb("VmRSS");
  return s;
}

// Loading a level object with n loose numbers laid out along a track, beside the object their
// template refers to (without it, each number would log that it found no player).
double loadLooseNumbers(int n) {
  sim::GameHost host({});
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < n; ++i)
    objects.push_back({{"template", "Collectable"},
                       {"name", "Collectable" + std::to_string(i)},
                       {"position", {static_cast<double>(i % 9) - 4.0, 0.5, static_cast<double>(i / 9)}}});
  nlohmann::json doc = {{"objects", {{{"name", "Player"}}, {{"name", "Level"}, {"children", objects}}}}};
  host.world().prefab("Collectable");  // the template's own load is not the level's
  Clock::time_point t = Clock::now();
  host.world().loadSceneFromJson("Numbers", doc);
  return msSince(t);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--load") == 0) {  // one load only, for a profiler
    int n = std::atoi(argv[2]);
    std::printf("%d loose numbers load in %.1f ms\n", n, loadLooseNumbers(n));
    return 0;
  }
  if (argc > 2 && std::strcmp(argv[1], "--reloads") == 0) {  // reloads only, for a profiler
    double before = 0, after = 0;
    std::vector<double> r = reloads(std::atoi(argv[2]), before, after);
    std::printf("%zu reloads: mean %.3f ms; resident memory after a tenth %.2f MB, after all %.2f MB\n", r.size(),
                bench::summarise(r).mean, before, after);
    return 0;
  }
  bool quick = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  int levelCount = quick ? 2 : sim::levelCount(NUMBERRUN_CONTENT_DIR);
  double levelSeconds = quick ? 20 : 60;
  if (argc > 2 && std::strcmp(argv[1], "--frames") == 0) {  // the slowest frames only, to find what to profile
    int passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    size_t keep = static_cast<size_t>(std::max(0, std::atoi(argv[2])));
    std::printf("Slowest frames without a scene load, least of %d plays each\n", passes);
    for (const FrameTime& t : slowestFrames(levelCount, levelSeconds, passes, keep))
      std::printf("  %.3f ms  Level%02d at %.2f s\n", t.ms, t.level + 1, t.at);
    return 0;
  }

  std::printf("Levels (%d, %.0f s of game time each, start tapped at 5.5 s, %.4f s frames)\n", levelCount, levelSeconds,
              kFrame);
  LevelFigures lf = playLevels(levelCount, levelSeconds, false);
  std::printf("  played %.0f s of game time in %.1f ms: %.0f times real time (goal at least 5000)\n", lf.gameSeconds,
              lf.wallMs, lf.gameSeconds * 1000.0 / lf.wallMs);
  // One level as a process plays it: a new host, every file read and parsed, the level played.
  Clock::time_point single = Clock::now();
  sim::checkLevel(NUMBERRUN_CONTENT_DIR, 0, levelSeconds, kFrame);
  std::printf(
      "  one level from nothing (new host, content parsed, %.0f s played): %.0f times real time (goal at least 1500)\n",
      levelSeconds, levelSeconds * 1000.0 / msSince(single));
  std::printf("  worst frame without a scene load: %.3f ms, Level%02d at %.2f s (goal at most 0.5 ms)\n", lf.worst.ms,
              lf.worst.level + 1, lf.worst.at);
  bench::Summary loads = bench::summarise(lf.loadFrames);
  std::printf("  frames with a scene load: mean %.3f ms, worst %.3f ms\n", loads.mean, loads.max);
  std::printf("  peak resident memory so far: %.1f MB (goal under 16 MB)\n", bench::memoryMb("VmHWM"));

  int reloadCount = quick ? 20 : 1000;
  double rssBefore = 0, rssAfter = 0;
  bench::Summary r = bench::summarise(reloads(reloadCount, rssBefore, rssAfter));
  std::printf("Gameplay reload, request to the end of the next level's first frame (%d reloads)\n", reloadCount);
  std::printf("  mean %.3f ms, p99 %.3f ms, worst %.3f ms (goal at most 1.7 ms: mean / goal %.2f)\n", r.mean, r.p99,
              r.max, r.mean / 1.7);
  std::printf("  resident memory after %d reloads %.1f MB, after all %.1f MB (growth %.2f MB)\n", reloadCount / 10,
              rssBefore, rssAfter, rssAfter - rssBefore);

  int small = quick ? 100 : 1000, large = quick ? 1000 : 10000;
  double a = loadLooseNumbers(small), b = loadLooseNumbers(large);
  std::printf("Loading loose numbers: %d in %.1f ms, %d in %.1f ms: ratio %.1f (goal at most 12)\n", small, a, large, b,
              b / a);
  return 0;
}
