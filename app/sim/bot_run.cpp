/*
 * Plays one level with a bot and sums up the result. playWithBot builds a scenario from the
 * options, taps start and reads the track once, then alternates bot decisions with game frames
 * until the run fails, finishes, reloads or uses up its time. The helpers above it classify the
 * track's ending and measure how far into it the number got, and botRunJson turns the finished
 * record into JSON.
 */
#include "app/sim/bot_run.h"

#include <algorithm>

#include "app/sim/ad_reports.h"
#include "app/sim/game_host.h"
#include "app/sim/scenario.h"
#include "engine/engine.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_design.h"
#include "game/level/level_manager.h"
#include "platform/assets/file_assets.h"
#include "player/number.h"
#include "player/tags.h"
#include "track/destroy_mesh.h"
#include "track/stair_step.h"

namespace sim {

namespace {

// The first match wins, so the order decides: a track with both finish blocks and stairs counts as
// Blocks.
Ending endingOf(const std::vector<bot::TrackItem>& track) {
  auto has = [&](const char* tag) {
    return std::any_of(track.begin(), track.end(), [&](const bot::TrackItem& t) { return t.tag == tag; });
  };
  if (has(track::tags::kCompleteObstacle)) return Ending::Blocks;
  if (has(track::tags::kFinishLineStair)) return Ending::Stairs;
  if (has(track::tags::kNumberFinish)) return Ending::FinishNumber;
  if (has(track::tags::kClash)) return Ending::Clash;
  if (has(track::tags::kHoleTrack)) return Ending::HoleTrack;
  return Ending::None;
}

// Without an ending, the length is the far edge of the furthest ground piece, or 0 when there is
// none.
float lengthOf(const std::vector<bot::TrackItem>& track) {
  if (std::optional<float> z = bot::endingZ(track)) return *z;
  float end = 0;
  for (const bot::TrackItem& t : track)
    if (t.kind == bot::Kind::Ground) end = std::max(end, t.box.z1);
  return end;
}

// The finish objects of the level, taken once: what the run has reached of them is read from
// them every frame.
struct FinishWatch {
  // The game may destroy these objects during the run, so reached tests each reference before
  // using it and leaves the lost ones out of the count.
  std::vector<engine::Ref<track::DestroyMesh>> blocks;
  std::vector<engine::Ref<track::Colliding>> steps;
  std::optional<float> endingZ;

  FinishWatch(engine::World& w, const std::vector<bot::TrackItem>& track) : endingZ(bot::endingZ(track)) {
    for (auto* d : w.findObjectsOfType<track::DestroyMesh>(true))
      if (d->gameObject().tag == track::tags::kCompleteObstacle) blocks.emplace_back(d);
    for (auto* step : w.findObjectsOfType<track::Colliding>(true)) steps.emplace_back(step);
  }

  int reached(const BotRun& run, float numberZ) const {
    switch (run.ending) {
      case Ending::Blocks:
        return static_cast<int>(
            std::count_if(blocks.begin(), blocks.end(), [](const auto& d) { return d && d->Istrigger; }));
      case Ending::Stairs: {
        // The step the climb ends on is touched but not climbed from.
        const auto touched =
            std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s && s->collided(); });
        // Five touched steps give 4; with none touched the sum is -1, which max lifts to 0.
        return std::max(0, static_cast<int>(touched) - 1);
      }
      case Ending::FinishNumber:
        // The caller updates run.outcome before asking, so the winning frame itself already gives
        // 1.
        return run.outcome == "complete" ? 1 : 0;
      case Ending::Clash:
      case Ending::HoleTrack:
        return endingZ && numberZ >= *endingZ ? 1 : 0;
      case Ending::None:
        return 0;
    }
    return 0;
  }
};

}  // namespace

const char* endingName(Ending e) {
  switch (e) {
    case Ending::Blocks:
      return "finish blocks";
    case Ending::Stairs:
      return "stairs";
    case Ending::FinishNumber:
      return "finish number";
    case Ending::Clash:
      return "clash";
    case Ending::HoleTrack:
      return "hole track";
    case Ending::None:
      return "none";
  }
  return "none";
}

BotRun playWithBot(const BotRunOptions& options) {
  BotRun run;
  // The callback holds a reference to run, so run is declared before the host and outlives it.
  HostOptions hostOptions{options.contentDir, "", options.seed,
                          [&run](const std::string& m) { run.errors.push_back(m); }};
  hostOptions.contentCache = options.cache;
  GameHost host(hostOptions);
  engine::World& w = host.world();
  // The first refused argument ends the run before any scene is started.
  for (const std::string& arg : options.platform)
    if (std::string why = applyPlatformArgument(host.extensions(), w, arg); !why.empty()) {
      run.errors.push_back(why);
      return run;
    }
  // The options are written as a scenario document, so a bot run takes the same parsing and start
  // path as a scenario file. The level index travels as the stored CurrentLevel, a level file as
  // the "level" key.
  nlohmann::json doc = {{"seed", options.seed}, {"prefs", {{"CurrentLevel", options.levelIndex}}}};
  if (!options.levelFile.empty()) doc["level"] = options.levelFile;
  try {
    startScenario(parseScenario(doc.dump(), options.levelFile.empty() ? "bot run" : options.levelFile, host), host);
  } catch (const std::exception& e) {
    run.errors.push_back(e.what());
    return run;
  }

  bot::LevelBot bot({options.line});
  host.runFrame(options.frameTime);  // the scene's first frame: the menu is up
  // A failed tap is recorded but does not stop the run.
  if (std::string err = scenarioTap(w, kStartButton); !err.empty()) run.errors.push_back("start: " + err);
  run.startedAt = w.time().time;
  if (auto* level = bot::activeLevel(w)) {
    run.level = level->name;
    if (auto* design = level->getComponent<game::LevelDesign>()) run.designed = design->designed;
    if (auto* manager = level->getComponent<game::LevelManager>()) run.speed = manager->Playerspeed;
  }
  run.mechanics = bot::levelTags(w);
  const std::vector<bot::TrackItem> layout = bot::readTrack(w);
  run.ending = endingOf(layout);
  run.length = lengthOf(layout);
  const FinishWatch finish(w, layout);
  // The loop compares against this count to notice that a scene was loaded during the run.
  const size_t loadsBefore = w.sceneLoads().size();
  std::optional<bot::NumberView> n = bot::readNumber(w);
  // The limit is in game time, counted from the start tap.
  while (w.time().time < run.startedAt + options.seconds) {
    // The bot acts first so that the frame after it sees its input.
    bot.beforeFrame(w);
    host.runFrame(options.frameTime);
    if (w.sceneLoads().size() != loadsBefore) {
      // The level starts again without being won (an emptied number on a wall): what the last
      // frame of the run showed stands.
      if (run.outcome == "running") {
        run.outcome = "fail";
        run.seconds = w.time().time - run.startedAt;
      }
      break;
    }
    // Read only after the reload check, so when that check ends the loop, n still describes the
    // last frame before the reload.
    n = bot::readNumber(w);
    if (run.outcome == "running") {
      // Asked only while the run is still going, so the first result and its time stand. With no
      // outcome function, the run goes on until the time limit.
      run.outcome = host.extensions().outcome ? host.extensions().outcome(w) : "running";
      if (run.outcome != "running") run.seconds = w.time().time - run.startedAt;
    }
    // Tests the number's front edge: z 100 with a half depth of 0.5 counts as 100.5.
    run.finishBlock = finish.reached(run, n ? n->z + n->halfDepth : 0);
    if (run.outcome == "fail") break;
    // A won run plays on so that finishBlock can still rise. Won at 20 seconds with
    // afterCompletion 3, it stops at the first frame at or past 23.
    if (run.outcome == "complete" && w.time().time >= run.startedAt + run.seconds + options.afterCompletion) break;
  }
  // Time ran out with no result: the outcome stays "running" and the seconds are all the time
  // played.
  if (run.outcome == "running") run.seconds = w.time().time - run.startedAt;
  run.finalNumber = n ? std::max(n->value, 0) : 0;  // a number counted down past 0 has ended at 0
  run.height = n ? n->y : 0;
  if (run.outcome == "complete")
    run.coins = player::Number::payout(game::keys::read(w.store(), game::keys::CurrentIncome), run.finalNumber);
  run.path = bot.path();
  // A bot that never saw the track has no choices of its own, so they are worked out from the
  // layout read at the start.
  run.choices = bot.sawTrack() ? bot.choices() : bot::choiceRows(layout, bot::trackRows(layout));
  for (const auto& line : w.log().lines())
    if (line.level == engine::LogLevel::Error) run.errors.push_back(line.text);
  return run;
}

bool parseLevelArgument(const std::string& text, BotRunOptions& options) {
  if (text.empty()) return true;
  // At most eight digits count as an index, which keeps stoi within int: "12" is level 12, while
  // nine digits are taken as a file name.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) && text.size() < 9) {
    options.levelIndex = std::stoi(text);
    return true;
  }
  // The content is dropped; this only proves the file can be read before its name is accepted.
  if (!platform::readFile(text)) return false;
  options.levelFile = text;
  return true;
}

nlohmann::json botRunJson(const BotRun& run) {
  nlohmann::json path = nlohmann::json::array();
  // Times are shifted to count from the start tap: a change at 12.5 in a run started at 0.5 is
  // written as 12.
  for (const bot::LaneChange& c : run.path)
    path.push_back({{"at", c.at - run.startedAt}, {"x", c.x}, {"z", c.z}, {"dx", c.dx}, {"frames", c.frames}});
  return {{"level", run.level},
          {"outcome", run.outcome},
          {"finalNumber", run.finalNumber},
          {"finishBlock", run.finishBlock},
          {"coins", run.coins},
          {"seconds", run.seconds},
          {"path", path},
          {"errors", run.errors}};
}

}  // namespace sim
