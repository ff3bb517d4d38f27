// numberrun: the game in a desktop window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/desktop/desktop_game.h"
#include "platform/assets/file_assets.h"
#include "platform/cli/command_line.h"
#include "platform/device/device_presets.h"
#include "platform/store/sqlite_store.h"
#include "services/remote_config_stand_in.h"

int main(int argc, char** argv) {
  CLI::App app{"numberrun: the number runner in a window (drag with the mouse to steer)"};
  app.set_version_flag("--version", build_info::version());
  // CLI11 writes into these fields while parsing, so an option left off the command line keeps the
  // default DesktopOptions gives it.
  desktop::DesktopOptions o;
  // Held as text because CLI11 has no WIDTHxHEIGHT type; it is split into o.width and o.height
  // once parsing is done.
  std::string size;
  app.add_option("--size", size, "window size in pixels, WIDTHxHEIGHT (default 540x960)");
  app.add_flag("--fullscreen", o.fullScreen, "start in full screen (F11 toggles)");
  app.add_option("--store", o.storePath, "settings store file (default: the user's settings file)");
  app.add_option("--content", o.contentDir, "content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", o.seed, "seed of the game's random numbers");
  // The pointer is kept so that --scenario can exclude this option below.
  auto* level = app.add_option("--level", o.level, "play this level: an index, or a level file");
  app.add_option("--screenshot", o.screenshot, "draw the frame at --at seconds of game time to this PNG and quit");
  app.add_option("--at", o.screenshotAt, "game time of the screenshot, seconds")->check(CLI::NonNegativeNumber);
  app.add_option("--press", o.press,
                 "with --screenshot: tap the button at this scene path at --at, then shoot the next frame");
  app.add_option("--start-after", o.startAfter, "tap start this many seconds into the gameplay scene")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--platform", o.platform,
                 "stand-in settings, KEY=VALUE or a JSON object as a scenario's \"platform\" block (repeatable)");
  app.add_option("--bot", o.bot, "let a bot steer: greedy (start is tapped at once unless --start-after says when)")
      ->check(CLI::IsMember({"greedy"}));
  app.add_option("--scenario", o.scenario,
                 "play this scenario file: its steps at their game times, from its start scene")
      ->check(CLI::ExistingFile)
      ->excludes(level);  // a scenario names its own level
  app.add_flag("--notify-now", o.notifyNow,
               "the next reminder the game schedules falls due at once (its banner shows)");
  app.add_flag("--stats", o.showStats, "show the frame statistics from the start (F3 toggles them)");
  app.add_option("--device", o.device,
                 "the pretend device: a preset (low-end, recent, tablet) or KEY=VALUE (os, systemMemory, "
                 "graphicsMemory, battery, model); repeatable, in order");
  app.add_option("--remote-config", o.remoteConfig,
                 "remote configuration values to deliver in place of content/remote_config.json");
  // A value means the exit code is already decided, so main returns before anything else is
  // checked; empty means carry on.
  if (std::optional<int> done = platform::parseCommandLine(app, argc, argv)) return *done;
  engine::DeviceFacts scratch;  // a bad --device is a bad command line, refused before the window opens
  // The arguments are applied in order to one scratch device, so a KEY=VALUE is checked on top of
  // the preset given before it. The first refusal ends the program with status 2. The scratch
  // result is dropped, and o.device still holds the raw arguments for the game.
  for (const std::string& arg : o.device)
    if (std::string why = platform::applyDeviceArgument(scratch, arg); !why.empty()) {
      std::cerr << "--device " << arg << ": " << why << "\n";
      return 2;
    }
  // The file is read here only for its problem text. The parsed values are dropped and just the
  // path travels on in the options, so a bad file ends the program before the game starts.
  if (!o.remoteConfig.empty()) {
    std::string problem;
    auto text = platform::readFile(o.remoteConfig);
    if (!text)
      problem = o.remoteConfig + ": cannot read the file";
    else
      services::readRemoteConfig(*text, o.remoteConfig, problem);  // sets the problem when refused
    if (!problem.empty()) {
      std::cerr << "--remote-config " << problem << "\n";
      return 2;
    }
  }
  // An empty size skips the parser, so width and height keep their defaults.
  if (!size.empty() && !desktop::parseSize(size, o.width, o.height)) {
    std::cerr << "--size " << size << ": expected WIDTHxHEIGHT, for example 540x960\n";
    return platform::kExitBadInput;
  }
  // Filled in after parsing, so the default path is looked up only when --store gave none.
  if (o.storePath.empty()) o.storePath = platform::SqliteStore::defaultPath("numberrun");
  return desktop::runDesktopGame(o);
}
