#include "app/sim/soak.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <random>
#include <vector>

#include "app/sim/game_host.h"
#include "app/sim/scenario.h"
#include "engine/engine.h"
#include "engine/json_text.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/keys/persistent_keys.h"
#include "services/ad_platform.h"
#include "services/service_of.h"

namespace sim {

namespace {

using nlohmann::json;
namespace k = game::keys;

// A video's grant may come a moment after the video's end (the screen notices on its next frame).
constexpr double kGrantSeconds = 1.0;

// The single source of the soak's choices. Each draw moves the generator on, so adding or
// reordering draws changes what a given seed does from there on.
struct Picker {
  std::mt19937_64 rng;
  double unit() { return std::uniform_real_distribution<double>(0, 1)(rng); }
  // Gives 0 to n - 1, and 0 when n is 0 or less.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
  // `from` must not be empty. The result refers into it, so with a temporary list it has to be
  // used or copied within the same statement.
  template <class T>
  const T& one(const std::vector<T>& from) {
    return from[static_cast<size_t>(below(static_cast<int>(from.size())))];
  }
};

// The stand-ins' answers for one run, as a scenario's "platform" block.
json randomPlatform(Picker& pick) {
  // Repeated entries act as weights: "watch" is 2 of 5, so 40% of runs, and a fill of 1.0 comes up
  // in half of them.
  json p;
  p["rewarded"] = pick.one<std::string>({"watch", "watch", "close", "fail", "none"});
  p["interstitial"] = pick.one<std::string>({"watch", "close", "fail"});
  p["fill"] = pick.one<double>({1.0, 1.0, 0.5, 0.0});
  p["purchase"] = {{"answer", pick.one<std::string>({"success", "fail", "cancel"})},
                   {"answerSeconds", pick.one<double>({0.2, 1.5, 6.0})},
                   {"deliverTwice", pick.unit() < 0.3}};
  return p;
}

// Returns paths rather than pointers, because a path is what scenarioTap takes and what a recorded
// "tap" step stores.
std::vector<std::string> tappableButtons(engine::World& w) {
  std::vector<std::string> out;
  for (engine::Button* b : w.findObjectsOfType<engine::Button>())
    if (b->clickable()) out.push_back(b->gameObject().path());
  return out;
}

// What is needed to write a run out as a scenario. Step times count from startedAt, not from the
// start of the soak.
struct RunLog {
  int index = 0;
  int level = 0;
  json prefs;     // the store as the run began
  json platform;  // the stand-ins' answers
  json steps = json::array();
  double startedAt = 0;
  std::vector<std::string> breaks;
};

// Needs at least one break, since the first goes into the comment. "until" is the run's length
// plus 5 seconds: a run from 100 to 130 gets 35, unless a scene reload ends it sooner.
std::string writeBreakScenario(const SoakOptions& o, const RunLog& run, double endedAt) {
  std::error_code ec;
  std::filesystem::create_directories(o.breaksDir, ec);
  const std::string path =
      o.breaksDir + "/soak_seed" + std::to_string(o.seed) + "_run" + std::to_string(run.index) + ".json";
  json doc = {{"comment", "numberrun-sim soak --seed " + std::to_string(o.seed) + ", run " + std::to_string(run.index) +
                              ": " + run.breaks.front()},
              {"seed", o.seed},
              {"prefs", run.prefs},
              {"platform", run.platform},
              {"steps", run.steps},
              {"until", {{"seconds", endedAt - run.startedAt + 5}, {"or", "sceneReload"}}}};
  std::ofstream(path) << engine::writeJson(doc, 2) << "\n";
  return path;
}

}  // namespace

int runSoak(const SoakOptions& o, std::ostream& out) {
  // Declared before the host, whose callback writes into it, so that it is destroyed after the
  // host.
  std::vector<std::string> hostReports;
  GameHost host({o.contentDir, o.storePath, o.seed, [&](const std::string& m) { hostReports.push_back(m); }});
  engine::World& w = host.world();
  try {
    // Goes through the normal parser with only a seed, so the gameplay scene and the stored level
    // are used.
    startScenario(parseScenario(json{{"seed", o.seed}}.dump(), "soak", host), host);
  } catch (const std::exception& e) {
    out << "soak: the game could not start: " << e.what() << "\n";
    return 1;
  }
  Picker pick{std::mt19937_64(o.seed)};
  auto& ads = services::serviceOf<services::AdPlatform>(w);
  // A stored 0 counts as ads removed. The flag is carried across runs, so a loss between two runs
  // is noticed too.
  bool adsRemoved = k::read(w.store(), k::ADS_KEY) == 0;
  int totalBreaks = 0, completed = 0;

  out << "run  level  outcome   seconds  coins  breaks\n";
  for (int i = 1; i <= o.runs; ++i) {
    RunLog run;
    run.index = i;
    run.level = k::read(w.store(), k::CurrentLevel);
    // Taken before any input, so it is the store as this run found it.
    run.prefs = w.store().dump();
    run.platform = randomPlatform(pick);
    for (auto it = run.platform.begin(); it != run.platform.end(); ++it)
      if (auto opt = host.extensions().platformOptions.find(it.key()); opt != host.extensions().platformOptions.end())
        opt->second(w, it.value());
    run.startedAt = w.time().time;
    const size_t loads = w.sceneLoads().size();
    // Marks where this run's log lines begin, as a count of lines written and not a position in
    // the kept lines.
    const size_t logFrom = w.log().written();
    const int watchedBefore = ads.rewardedWatched;
    const size_t grantedBefore = ads.rewardsGranted.size();
    // Far in the past, so a reward granted before any video in this run counts as unearned.
    double lastWatchAt = -1e9;
    int watched = ads.rewardedWatched;
    // Keeps the first five only, as a broken rule may fail again on every later frame.
    auto broke = [&](const std::string& why) {
      if (run.breaks.size() < 5)
        run.breaks.push_back(why + " (at " + std::to_string(w.time().time - run.startedAt) + " s)");
    };

    while (w.sceneLoads().size() == loads && w.time().time - run.startedAt < o.runSeconds) {
      // Taken before the frame, as the player also runs steps before the frame of their time.
      const double at = w.time().time - run.startedAt;
      if (pick.unit() < 1.0 / 30) {
        std::vector<std::string> buttons = tappableButtons(w);
        if (!buttons.empty()) {
          // The menu's start button half the time it is there, so runs begin soon.
          std::string path = pick.one(buttons);
          // The even pick can land on the start button as well, so with 4 buttons it is tapped 0.5
          // + 0.5 / 4 = 62.5% of the time. unit() is drawn first, whether or not the button is
          // there.
          if (pick.unit() < 0.5 && std::find(buttons.begin(), buttons.end(), kStartButton) != buttons.end())
            path = kStartButton;
          scenarioTap(w, path);
          run.steps.push_back({{"at", at}, {"tap", path}});
        }
      } else if (pick.unit() < 1.0 / 20) {
        // dx falls between -400 and 400, and frames between 5 and 15. This draw is made only on
        // frames without a tap attempt, so about 4.8% of frames start a drag.
        json drag = {{"dx", pick.below(801) - 400}, {"frames", 5 + pick.below(11)}};
        scenarioDrag(w, drag);
        run.steps.push_back({{"at", at}, {"drag", drag}});
      }
      const size_t grantsBefore = ads.rewardsGranted.size();
      host.runFrame(o.frameTime);
      // Has to come before the reward check, so that a reward in the same frame as the video's end
      // is 0 seconds late. With an end at 12.0, a grant at 12.5 passes and one at 13.5 is a break.
      if (ads.rewardedWatched != watched) {
        watched = ads.rewardedWatched;
        lastWatchAt = w.time().time;
      }
      if (ads.rewardsGranted.size() > grantsBefore && w.time().time - lastWatchAt > kGrantSeconds)
        broke("a reward (" + ads.rewardsGranted.back().flag + ") was granted with no video watched to its end");
      const int cash = k::read(w.store(), k::TotalCash);
      if (cash < 0) broke("\"TotalCash\" is " + std::to_string(cash));
      const bool removedNow = k::read(w.store(), k::ADS_KEY) == 0;
      if (adsRemoved && !removedNow) broke("the bought ad removal was lost");
      // Once true it stays true, so a removal that disappears is reported on each later frame
      // until it returns.
      adsRemoved = adsRemoved || removedNow;
    }

    const bool ended = w.sceneLoads().size() != loads;
    if (!ended) broke("the run did not end within " + std::to_string(static_cast<int>(o.runSeconds)) + " s");
    const int videos = ads.rewardedWatched - watchedBefore;
    const int grants = static_cast<int>(ads.rewardsGranted.size() - grantedBefore);
    // Catches videos that were never paid out: 3 watched and 2 granted is a break. Surplus grants
    // are left to the check in the loop.
    if (grants < videos)
      broke(std::to_string(videos) + " videos watched to the end but " + std::to_string(grants) + " rewards granted");
    const auto& lines = w.log().lines();
    // The number of the oldest line still kept. With 1200 written and 1000 kept it is 200, so a
    // run that began at 1150 is checked from index 950.
    const size_t first = w.log().written() - lines.size();
    for (size_t n = 0; n < lines.size(); ++n)
      if (first + n >= logFrom && lines[n].level == engine::LogLevel::Error) broke("error line: " + lines[n].text);
    // The first run also gets whatever was reported while the host started. Clearing afterwards
    // keeps a report from counting against the next run.
    for (const std::string& r : hostReports) broke("store or content: " + r);
    hostReports.clear();

    const int levelAfter = k::read(w.store(), k::CurrentLevel);
    // A scene load with the stored level unchanged counts as a replay.
    const std::string outcome = !ended ? "running" : levelAfter != run.level ? "complete" : "replay";
    completed += outcome == "complete";
    // The stored level counts from 0 and is printed from 1. setw lasts for one field but std::left
    // stays on, so std::right is put back for the numbers.
    out << std::setw(3) << i << "  " << std::setw(5) << run.level + 1 << "  " << std::left << std::setw(8) << outcome
        << std::right << "  " << std::setw(7) << std::fixed << std::setprecision(1) << w.time().time - run.startedAt
        << "  " << std::setw(5) << k::read(w.store(), k::TotalCash) << "  " << run.breaks.size() << "\n";
    if (!run.breaks.empty()) {
      ++totalBreaks;
      const std::string file = writeBreakScenario(o, run, w.time().time);
      for (const std::string& b : run.breaks) out << "  break: " << b << "\n";
      out << "  replay: numberrun-sim scenario " << file << "  (seed " << o.seed << ", run " << i << ")\n";
    }
  }
  out << o.runs << " runs, " << completed << " completed, " << totalBreaks << " with breaks (seed " << o.seed << ")\n";
  // Only breaks decide the result: a soak that completes no level but breaks no rule still returns
  // 0.
  return totalBreaks == 0 ? 0 : 1;
}

}  // namespace sim
