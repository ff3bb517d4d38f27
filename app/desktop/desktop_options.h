#pragma once
// What the window is started with.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct DesktopOptions {
  int width = 540, height = 960;  // a phone held upright
  bool fullScreen = false;
  std::string storePath;  // empty: the user's settings file
  std::string contentDir;
  std::uint64_t seed = 1;
  std::string level;       // empty: the stored level; a number or a level file
  std::string screenshot;  // render the frame at screenshotAt to this PNG and quit
  double screenshotAt = 0;
  std::string press;                  // a button path tapped at screenshotAt, one frame before the shot
  double startAfter = -1;             // >= 0: tap start this many seconds into the gameplay scene
  bool showStats = false;             // the frame-statistics panel from the start (F3 toggles it)
  std::vector<std::string> platform;  // stand-in settings, each KEY=VALUE or a JSON object
  std::vector<std::string> device;    // the pretend device: a preset name or KEY=VALUE, in order
  std::string remoteConfig;           // remote configuration values in place of the content's
  std::string bot;                    // "greedy": the steering bot plays (start tapped at once)
  std::string scenario;               // a scenario file played in the window from its start scene
  bool notifyNow = false;             // the next local notification scheduled falls due at once
};

// "540x960" to 540 and 960; false for anything else or a side under 16 pixels.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace desktop
