#include "app/desktop/desktop_game.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <iostream>

#include "app/desktop/desktop_session.h"
#include "app/desktop/frame_overlay.h"
#include "app/desktop/game_viewport.h"
#include "app/desktop/low_end_drawing.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/window.h"
#include "app/desktop/window_keys.h"
#include "engine/input/input.h"
#include "engine/ui/ui_raycast.h"
#include "engine/world.h"
#include "platform/cli/exit_codes.h"
#include "render/renderer.h"

namespace desktop {

namespace {

constexpr double kScreenshotFrame = 1.0 / 60.0;
constexpr double kLongestFrame = 0.25;  // a stalled window does not fast-forward the game
constexpr double kAwayWait = 0.1;       // seconds between looks while the game is away

}  // namespace

int runDesktopGame(const DesktopOptions& options) {
  auto report = [](const std::string& m) { std::cerr << m << "\n"; };
  const bool shooting = !options.screenshot.empty();
  Window window(options.width, options.height, options.fullScreen && !shooting, !shooting, "Number Run");
  if (!window.ok()) {
    std::cerr << window.error() << "\n";
    return platform::kExitEnvironment;  // no display or no GL context
  }
  int fbw = 0, fbh = 0;
  window.framebufferSize(fbw, fbh);
  render::Viewport game = gameViewport(fbw, fbh);
  DesktopSession session(
      options, report, [] { return glfwGetTime(); }, [](const engine::LogLine& l) { std::cout << l.text << "\n"; });
  session.setScreenSize(game.width, game.height);
  engine::World& w = session.world();
  FrameOverlay overlay(session.haptics());
  if (options.showStats) overlay.toggleStats();
  window.feedInput(&w.input());
  WindowKeys keys(overlay);
  window.onKey = [&](int key) { keys.pressed(w, key); };
  window.onKeyUp = [&](int key) { keys.released(key); };
  if (!session.start()) return platform::kExitBadInput;  // a scenario or content that cannot start

  render::Renderer renderer({kUiFont, 64, report, session.contentReader()});
  LowEndDrawing lowEnd;
  double last = glfwGetTime();
  bool pressed = false;
  while (!window.shouldClose()) {
    window.pollEvents();
    window.framebufferSize(fbw, fbh);
    game = gameViewport(fbw, fbh);
    session.setScreenSize(game.width, game.height);
    window.setGameViewport(game);
    double now = glfwGetTime();
    // Away from the window the game holds as an app in the background does; the time away
    // still reaches the real clock. A screenshot run is never away.
    const bool away = !shooting && window.away();
    if (away != w.applicationPaused()) {
      if (away) w.input().releaseMouse(0);  // a drag held when the focus went ends there
      w.setApplicationPaused(away);
    }
    if (away) {
      w.runFrame(now - last);
      last = now;
      window.waitEvents(kAwayWait);
      continue;
    }
    double dt = shooting ? kScreenshotFrame : std::min(now - last, kLongestFrame);
    last = now;
    overlay.beginFrame(w);
    keys.beforeFrame(w, dt);
    session.runFrame(dt);
    lowEnd.afterFrame(w, renderer);
    overlay.logicDone(w);
    if (shooting && w.time().time + 1e-9 < options.screenshotAt) continue;
    if (shooting && !pressed && !options.press.empty()) {
      // The tap's effect (a panel opening) shows on the frame after it.
      pressed = true;
      std::string why = engine::tapObject(w, options.press);
      if (!why.empty()) std::cerr << "--press " << options.press << ": " << why << "\n";
      continue;
    }
    // A screenshot has no earlier frame to take the statistics from: it draws its frame twice.
    if (shooting && overlay.showsStats()) renderer.draw(w, fbw, fbh, game, nullptr);
    renderer.draw(w, fbw, fbh, game, &overlay.build(renderer.counts(), game.width, game.height));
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
