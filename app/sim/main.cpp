// numberrun-sim: the game without a window, for scripted sessions and headless play.
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/ad_reports.h"
#include "app/sim/bot_run.h"
#include "app/sim/device_reports.h"
#include "app/sim/event_funnel.h"
#include "app/sim/headless_play.h"
#include "app/sim/level_check.h"
#include "app/sim/level_file_check.h"
#include "app/sim/level_solve.h"
#include "app/sim/level_table.h"
#include "app/sim/scenario.h"
#include "app/sim/soak.h"
#include "app/sim/store_service_options.h"
#include "engine/json_text.h"
#include "platform/assets/file_assets.h"
#include "platform/cli/command_line.h"
#include "platform/store/sqlite_store.h"

namespace {

// A number of seconds within [least, most] (least itself only when allowed). CLI11's own range
// checks let NaN through, and a NaN or a huge frame time would hang or abort the run.
CLI::Validator secondsWithin(double least, double most, bool leastAllowed) {
  // The same wording serves the help text and the error: (0, 86400, false) reads "above 0", up to
  // 86400, while true reads "from 0". The validator below outlives this call, so it captures the
  // bounds and this text by value.
  std::string bounds = (leastAllowed ? "from " : "above ") + CLI::detail::to_string(least) +
                       (leastAllowed ? " to " : ", up to ") + CLI::detail::to_string(most) + " seconds";
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double v = 0;
        size_t used = 0;
        try {
          // stod stops at the first character it can't use and reports how many it took: "5s"
          // gives used 1 against a size of 2 and is refused, while "5" passes. Text without a
          // number, or one too large for a double, throws and ends with used at 0.
          v = std::stod(text, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        if (used == 0 || used != text.size()) return "\"" + text + "\" is not a number of seconds";
        // Each comparison with NaN is false, so without the isfinite test it would slip through
        // the range checks.
        if (!std::isfinite(v) || v > most || v < least || (v == least && !leastAllowed))
          return "\"" + text + "\" is out of range: give a number " + bounds;
        // CLI11 takes an empty string as acceptance and any other text as the error to show.
        return std::string();
      },
      "SECONDS " + bounds);
}

// Outside these a headless run either takes hours of frames or skips most of the physics steps.
constexpr double kLeastFrameTime = 0.001, kMostFrameTime = 1.0;
// One day, 86400 game seconds: about 5.2 million frames at the default 1/60, and 86.4 million at
// the shortest frame time allowed.
constexpr double kMostSeconds = 24 * 3600.0;

}  // namespace

// Declares all options first, parses once, then runs the one chosen subcommand and returns its
// exit code. CLI11 writes parsed values into the bound locals, so these must live until the parse
// and hold their defaults when an option is absent.
int main(int argc, char** argv) {
  CLI::App app{"numberrun-sim: plays the number runner headless"};
  app.require_subcommand(1);
  // Lets the shared options, such as --store or --content, also stand after the subcommand's name.
  app.fallthrough();
  app.set_version_flag("--version", build_info::version());
  std::string store;
  double frameTime = 1.0 / 60.0;
  std::string content = NUMBERRUN_CONTENT_DIR;
  app.add_option("--store", store, "settings store file (scenarios default to a fresh memory store)");
  app.add_option("--frame-time", frameTime, "seconds per frame")
      ->check(secondsWithin(kLeastFrameTime, kMostFrameTime, true));
  app.add_option("--content", content, "content folder")->check(CLI::ExistingDirectory);
  std::vector<std::string> platformArgs;
  app.add_option("--platform", platformArgs,
                 "stand-in settings, KEY=VALUE or a JSON object as a scenario's \"platform\" block (repeatable)");
  std::vector<std::string> deviceArgs;
  app.add_option("--device", deviceArgs,
                 "the pretend device: a preset (low-end, recent, tablet) or KEY=VALUE (os, systemMemory, "
                 "graphicsMemory, battery, model); repeatable, in order");
  std::string remoteConfigFile;
  app.add_option("--remote-config", remoteConfigFile,
                 "remote configuration values to deliver in place of content/remote_config.json");
  // Shared by the scenario and the plain play branch, and called after parsing, which is why it
  // holds the arguments by reference. It applies platform settings, then device flags, then the
  // remote configuration file, each in the order given. The first one refused is printed and ends
  // the work with false, which both callers turn into exit code 2; settings applied before it stay
  // on the host.
  auto applyPlatform = [&platformArgs, &deviceArgs, &remoteConfigFile](sim::GameHost& host) {
    for (const std::string& arg : platformArgs)
      if (std::string why = sim::applyPlatformArgument(host.extensions(), host.world(), arg); !why.empty()) {
        std::cerr << why << "\n";
        return false;
      }
    for (const std::string& arg : deviceArgs)
      if (std::string why = sim::applyDeviceFlag(host.extensions(), host.world(), arg); !why.empty()) {
        std::cerr << why << "\n";
        return false;
      }
    if (!remoteConfigFile.empty())
      if (std::string why = sim::installRemoteConfigFile(host.world(), remoteConfigFile); !why.empty()) {
        std::cerr << why << "\n";
        return false;
      }
    return true;
  };

  auto* scenario = app.add_subcommand("scenario", "run one scenario file and print the result as JSON");
  std::string file;
  scenario->add_option("file", file, "scenario JSON file")->required();

  auto* play = app.add_subcommand("play", "play from the first scene: tap start and watch the run");
  sim::PlayOptions playOptions;
  // Zero is allowed here, whereas the level table's own --seconds has to be above zero.
  play->add_option("--seconds", playOptions.seconds, "game seconds to play")
      ->check(secondsWithin(0, kMostSeconds, true));
  bool idle = false;
  play->add_flag("--idle", idle, "nobody at the controls: do not tap start");
  std::string playLevel, botName;
  std::uint64_t playSeed = 1;
  auto* botOption = play->add_option("--bot", botName, "steer with a bot and print the run as JSON")
                        ->check(CLI::IsMember({"greedy"}));
  // needs() makes the parser refuse --level or --seed when --bot is absent, so neither is silently
  // ignored.
  play->add_option("--level", playLevel,
                   "with --bot: the level index (0-based, as the stored \"CurrentLevel\") or a level file")
      ->needs(botOption);
  play->add_option("--seed", playSeed, "with --bot: seed of the game's random numbers")->needs(botOption);

  auto* levels = app.add_subcommand("levels", "play every level once from a fresh start and tell how each went");
  // Default for the plain table only; the solver keeps the 120 seconds of SolveOptions unless
  // --seconds is typed.
  double levelSeconds = 60;
  levels->add_option("--seconds", levelSeconds, "game seconds each level may take")
      ->check(secondsWithin(0, kMostSeconds, false));
  bool levelsJson = false;
  levels->add_flag("--json", levelsJson, "the rows as a JSON array");
  bool solve = false;
  sim::SolveOptions solveOptions;
  levels->add_flag("--solve", solve,
                   "play every sequence of lane choices of each level and flag levels no line completes, "
                   "where no choice matters, or whose best line reaches no finish block");
  levels->add_option("--jobs", solveOptions.jobs, "with --solve: worker processes (default: one per core)")
      ->check(CLI::Range(1, 256));
  levels->add_option("--write-best", solveOptions.writeBest,
                     "with --solve: write each level's best line as a scenario file into this folder");
  levels->add_flag("--markdown", solveOptions.markdown, "with --solve: print the README's level table");

  auto* soak = app.add_subcommand(
      "soak", "random play and platform faults, level after level in one process, checking the game's promises");
  sim::SoakOptions soakOptions;
  soak->add_option("--runs", soakOptions.runs, "levels to play in a row")->check(CLI::Range(1, 10000000));
  soak->add_option("--seed", soakOptions.seed, "seed of the random play and the stand-ins' answers");
  soak->add_option("--breaks", soakOptions.breaksDir, "folder for each break's scenario file (default soak-breaks)");

  auto* check =
      app.add_subcommand("check", "load level files (or every .json in folders) without playing; one line per problem");
  std::vector<std::string> checkPaths;
  check->add_option("files", checkPaths, "level files or folders")->required();

  auto* events = app.add_subcommand("events", "the per-level funnel from the events table of the store file");
  bool eventsJson = false;
  std::string eventsHtml;
  events->add_flag("--json", eventsJson, "the funnel's rows and the raw events in order, as JSON");
  events->add_option("--html", eventsHtml, "write the funnel as one self-contained page with bars per level");

  // Help and version exit 0; every refused command line exits 2, like a refused scenario.
  if (std::optional<int> done = platform::parseCommandLine(app, argc, argv)) return *done;

  // Has to come before the plain levels branch, which tests the same subcommand and would
  // otherwise take every solve.
  if (levels->parsed() && solve) {
    solveOptions.contentDir = content;
    solveOptions.frameTime = frameTime;
    // count() tells a typed value from the default; copying unconditionally would cut the solver's
    // 120 seconds to 60.
    if (levels->count("--seconds")) solveOptions.seconds = levelSeconds;
    return sim::runSolve(solveOptions, std::cout);
  }
  if (levels->parsed()) return sim::runLevelTable(content, levelSeconds, frameTime, levelsJson, std::cout);
  if (check->parsed()) return sim::checkLevelFiles(content, checkPaths, std::cout, std::cerr);
  if (soak->parsed()) {
    soakOptions.contentDir = content;
    soakOptions.frameTime = frameTime;
    soakOptions.storePath = store;
    return sim::runSoak(soakOptions, std::cout);
  }

  // With no --store, this reads the same default file that plain play writes to, so the funnel
  // covers those sessions.
  if (events->parsed())
    return sim::runEventsCommand(store.empty() ? platform::SqliteStore::defaultPath("numberrun") : store, eventsJson,
                                 eventsHtml, std::cout, std::cerr);

  // Host messages go to the error stream, which leaves standard output to the scenario's JSON.
  auto report = [](const std::string& m) { std::cerr << m << "\n"; };
  if (scenario->parsed()) {
    auto text = platform::readFile(file);
    if (!text) {
      std::cerr << file << ": cannot read the scenario file\n";
      return 2;
    }
    // Building the host, applying settings, parsing and running all sit inside the try, so a
    // failure in any of them ends with exit code 2.
    try {
      // The store path is handed over as typed: empty stays empty here, unlike plain play, which
      // fills in the default file.
      sim::GameHost host({content, store, 1, report});
      if (!applyPlatform(host)) return 2;
      // The host must exist and have its settings before parsing, since the parser is given it.
      sim::Scenario sc = sim::parseScenario(*text, file, host);
      std::cout << engine::writeJson(sim::runScenario(sc, host, frameTime), 2) << "\n";
    } catch (const sim::ScenarioError& e) {
      std::cerr << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      // Anything the reader did not foresee still ends as a refused scenario, not an abort.
      std::cerr << file << ": " << e.what() << "\n";
      return 2;
    }
    return 0;
  }
  // Exactly one subcommand is required and the others have returned by now, so what remains is
  // play. A bot name selects the JSON run; it returns before the default store path is filled in.
  if (!botName.empty()) {
    sim::BotRunOptions bot;
    bot.contentDir = content;
    if (!sim::parseLevelArgument(playLevel, bot)) {
      std::cerr << "--level " << playLevel << ": not a level index or a readable level file\n";
      return 2;
    }
    bot.seed = playSeed;
    bot.frameTime = frameTime;
    // Without --seconds the bot keeps the limit from its own options, not the one from
    // PlayOptions.
    if (play->count("--seconds")) bot.seconds = playOptions.seconds;
    // The raw arguments travel with the options, as no host exists in this branch to apply them
    // to.
    bot.platform = platformArgs;
    sim::BotRun run = sim::playWithBot(bot);
    std::cout << engine::writeJson(sim::botRunJson(run), 2) << "\n";
    return 0;
  }
  // Plain play keeps its progress in a file between launches, so an empty path becomes the default
  // one before the host is built.
  if (store.empty()) store = platform::SqliteStore::defaultPath("numberrun");
  sim::GameHost host({content, store, 1, report});
  if (!applyPlatform(host)) return 2;
  playOptions.frameTime = frameTime;
  playOptions.tapStart = !idle;
  return sim::playHeadless(host, playOptions, std::cout);
}
