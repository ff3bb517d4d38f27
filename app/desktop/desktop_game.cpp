#include "app/desktop/desktop_game.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/desktop/frame_overlay.h"
#include "app/desktop/openal_output.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/window.h"
#include "app/desktop/window_device.h"
#include "app/sim/game_host.h"
#include "engine/by_name.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/store/settings_store.h"
#include "game/keys/persistent_keys.h"
#include "engine/ui/ui_raycast.h"
#include "engine/world.h"
#include "platform/assets/file_assets.h"
#include "platform/haptics/pulse_haptics.h"
#include "render/renderer.h"

namespace desktop {

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kStartButton = "Canvas/MainMenu/Start";
constexpr double kScreenshotFrame = 1.0 / 60.0;
constexpr double kLongestFrame = 0.25;  // a stalled window does not fast-forward the game

nlohmann::json levelArgument(const std::string& level) {
  if (!level.empty() && std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::stoi(level);
  return level;
}

// Taps start once, a set time into each gameplay scene (screenshots and demos of a run).
struct StartTapper {
  double after = -1;
  double since = -1;
  void sceneLoaded(engine::World& w, const std::string& gameplay) {
    since = w.activeScene().name() == gameplay ? w.time().time : -1;
  }
  void afterFrame(engine::World& w) {
    if (after < 0 || since < 0 || w.time().time < since + after) return;
    since = -1;
    std::string why = engine::tapObject(w, kStartButton);
    if (!why.empty()) std::cerr << "no tap on " << kStartButton << ": " << why << "\n";
  }
};

}  // namespace

int runDesktopGame(const DesktopOptions& options) {
  auto report = [](const std::string& m) { std::cerr << m << "\n"; };
  const bool shooting = !options.screenshot.empty();
  Window window(options.width, options.height, options.fullScreen && !shooting, !shooting, "Number Run");
  if (!window.ok()) {
    std::cerr << window.error() << "\n";
    return 1;
  }
  auto device = std::make_shared<WindowDevice>();
  int fbw = 0, fbh = 0;
  window.framebufferSize(fbw, fbh);
  device->setScreenSize(fbw, fbh);

  sim::HostOptions hostOptions;
  if (!options.contentDir.empty()) hostOptions.contentDir = options.contentDir;
  hostOptions.storePath = options.storePath;
  hostOptions.seed = options.seed;
  hostOptions.report = report;
  hostOptions.device = device;
  // The store belongs to the world, which needs the output first: the switch reads it later.
  engine::World* world = nullptr;
  platform::FileAssets soundFiles(hostOptions.contentDir);
  auto audio = std::make_shared<OpenAlOutput>(soundFiles, report, [&world] {
    return world && game::keys::isOn(world->store(), game::keys::gamesounds);
  });
  hostOptions.audio = audio;
  sim::GameHost host(hostOptions);
  engine::World& w = host.world();
  world = &w;
  auto haptics = std::make_shared<platform::PulseHaptics>([] { return glfwGetTime(); });
  w.services().set<engine::Haptics>(haptics);
  FrameOverlay overlay(*haptics);
  if (options.showStats) overlay.toggleStats();
  w.log().setSink([](const engine::LogLine& l) { std::cout << l.text << "\n"; });
  window.feedInput(&w.input());
  w.input().setScreenSize({float(fbw), float(fbh)});
  window.onKey = [&](int key) {
    // Escape opens the settings panel, as the menu's settings button does.
    if (key == GLFW_KEY_ESCAPE && !engine::callOnSceneType(w, "GameManager", "OnClickSetting"))
      std::cerr << "no settings panel in this scene\n";
    if (key == GLFW_KEY_F3) overlay.toggleStats();
  };

  StartTapper tapper{options.startAfter};
  w.onSceneLoaded([&](engine::Scene&) { tapper.sceneLoaded(w, host.gameplayScene()); });
  if (!options.level.empty()) {
    std::string why = host.extensions().levelOverride ? host.extensions().levelOverride(w, levelArgument(options.level))
                                                      : "levels cannot be chosen in this build";
    if (!why.empty()) std::cerr << "--level " << options.level << ": " << why << "; playing the stored level\n";
  }
  if (w.buildList().empty() || !w.loadSceneNow(w.buildList().front())) {
    std::cerr << "no scene to start from\n";
    return 1;
  }

  render::Renderer renderer({kFont, 64, report});
  double last = glfwGetTime();
  while (!window.shouldClose()) {
    window.pollEvents();
    window.framebufferSize(fbw, fbh);
    device->setScreenSize(fbw, fbh);
    w.input().setScreenSize({float(fbw), float(fbh)});
    double now = glfwGetTime();
    double dt = shooting ? kScreenshotFrame : std::min(now - last, kLongestFrame);
    last = now;
    overlay.beginFrame(w);
    w.runFrame(dt);
    for (auto& watch : host.extensions().afterFrame) watch(w);
    tapper.afterFrame(w);
    audio->update();
    overlay.logicDone(w);
    if (shooting && w.time().time + 1e-9 < options.screenshotAt) continue;
    // A screenshot has no earlier frame to take the statistics from: it draws its frame twice.
    if (shooting && overlay.showsStats()) renderer.draw(w, fbw, fbh);
    renderer.draw(w, fbw, fbh, &overlay.build(renderer.counts(), fbw, fbh));
    if (shooting) {
      std::string why = saveScreenshot(options.screenshot, fbw, fbh);
      if (!why.empty()) std::cerr << why << "\n";
      return why.empty() ? 0 : 1;
    }
    window.swapBuffers();
  }
  return 0;
}

}  // namespace desktop
