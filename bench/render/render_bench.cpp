// render_bench: how the game runs at a phone's resolution (1080 x 1920) on this machine's GL
// (Mesa's software renderer under Xvfb, see bench/README.md): start-up work up to the first menu
// frame, then a recorded run of each chosen level with every frame drawn off-screen, its time
// split into the game's logic and the drawing, and the process's resident memory; then Level22's
// clash of 64 against 48 figures, counted from the moment the crowds come out to the level's end.
//
//   render_bench [--levels 0,1] [--seconds 30] [--size 1080x1920] [--no-clash] [--short]
//
// Exit code 77 (a skipped test to ctest) without a display.
#include <GLFW/glfw3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/desktop_session.h"
#include "app/desktop/window.h"
#include "bench/render/frame_figures.h"
#include "bench/render/offscreen_target.h"
#include "crowds/player_crowd.h"
#include "engine/input/input.h"
#include "engine/world.h"
#include "render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::FrameSample;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSkipped = 77;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Options {
  std::vector<int> levels{0, 1};  // level indices: Level01, and Level02, the one with the most to draw
  double seconds = 30;
  int width = 1080, height = 1920;
  bool quick = false;
  bool clash = true;
};

// Level22 (index 21) ends in a clash; with this seed its crowds are the largest the game draws,
// 64 player figures against 48.
constexpr int kClashLevel = 21;
constexpr std::uint64_t kClashSeed = 380;

// Whether any figure of the player's crowd is out.
bool crowdOut(engine::World& w) {
  const auto* crowd = w.findObjectOfType<crowds::PlayerCrowd>();
  if (!crowd) return false;
  for (const auto& f : crowd->AllEnemies)
    if (f && f->activeSelf()) return true;
  return false;
}

struct Frame {
  desktop::DesktopSession& session;
  render::Renderer& renderer;
  const Options& o;

  FrameSample run() {
    FrameSample s;
    auto t = Clock::now();
    session.runFrame(kFrame);
    s.logic = since(t);
    t = Clock::now();
    renderer.draw(session.world(), o.width, o.height);
    glFinish();
    s.render = since(t);
    return s;
  }
};

// The launch the player waits through: set-up, then every frame up to the first one of the menu
// in the gameplay scene. The splash and loader wait by design; what counts against the goal is
// the work a frame at 60 Hz could not hide: the set-up before the first frame and the frames
// that load a scene.
void measureStartup(Clock::time_point processStart, const Options& o, const desktop::DesktopOptions& game) {
  desktop::DesktopSession session(
      game, [](const std::string& m) { std::cerr << m << "\n"; }, [] { return glfwGetTime(); });
  session.setScreenSize(o.width, o.height);
  engine::World& w = session.world();
  bool loaded = false, inGameplay = false;
  w.onSceneLoaded([&](engine::Scene& s) {
    loaded = true;
    inGameplay = s.name() == session.host().gameplayScene();
  });
  if (!session.start()) std::exit(1);
  render::Renderer renderer(
      {desktop::kUiFont, 64, [](const std::string& m) { std::cerr << m << "\n"; }, session.contentReader()});
  Frame frame{session, renderer, o};
  loaded = false;
  FrameSample first = frame.run();
  double setUp = since(processStart);
  double loadFrames = 0, allFrames = first.total();
  int frames = 1;
  std::vector<std::string> loads;
  while (!inGameplay && frames < 60 * 30) {
    loaded = false;
    FrameSample s = frame.run();
    ++frames;
    allFrames += s.total();
    if (loaded) {
      loadFrames += s.total();
      char line[160];
      std::snprintf(line, sizeof line, "    loads %-12s at %5.2f s game time: %6.1f ms", w.activeScene().name().c_str(),
                    w.time().time, s.total() * 1000);
      loads.push_back(line);
    }
  }
  FrameSample menu = frame.run();  // the first menu frame
  allFrames += menu.total();
  loadFrames += menu.total();
  std::printf("start-up (%dx%d)\n", o.width, o.height);
  std::printf("  process start to the first frame drawn: %.1f ms\n", setUp * 1000);
  for (auto& l : loads) std::printf("%s\n", l.c_str());
  std::printf("    first menu frame: %.1f ms\n", menu.total() * 1000);
  std::printf("  start-up work (first frame + scene-load frames + first menu frame): %.1f ms (goal < 300)\n",
              (setUp + loadFrames) * 1000);
  std::printf("  all %d frames to the menu, designed waits included, drawing included: %.1f ms of work\n", frames + 1,
              allFrames * 1000);
  std::printf("  resident memory at the menu: %.1f MB\n", bench::memoryMb("VmRSS"));
}

// A recorded run: start tapped a second into the level, then the finger held down and swept
// left and right across the screen (a full sweep every four seconds), until the level ends (the
// gameplay scene loads again) or `seconds` pass.
// `counts` (when given) picks the frames that are measured; the others are played and drawn only.
void measureRun(int level, const Options& o, desktop::DesktopOptions game, const char* label = "",
                bool (*counts)(engine::World&) = nullptr) {
  game.level = std::to_string(level);
  game.startAfter = 1.0;
  desktop::DesktopSession session(
      game, [](const std::string& m) { std::cerr << m << "\n"; }, [] { return glfwGetTime(); });
  session.setScreenSize(o.width, o.height);
  engine::World& w = session.world();
  int gameplayLoads = 0;
  w.onSceneLoaded([&](engine::Scene& s) { gameplayLoads += s.name() == session.host().gameplayScene(); });
  if (!session.start()) std::exit(1);
  render::Renderer renderer(
      {desktop::kUiFont, 64, [](const std::string& m) { std::cerr << m << "\n"; }, session.contentReader()});
  Frame frame{session, renderer, o};
  while (gameplayLoads == 0 && w.time().time < 30) frame.run();
  double startAt = w.time().time + 1.2;
  while (w.time().time < startAt) frame.run();

  std::vector<double> total, logic, render;
  double logicSum = 0, allSum = 0;
  render::FrameCounts busiest;
  const engine::Vec2 centre{o.width * 0.5f, o.height * 0.3f};
  w.input().pressMouse(0, centre);
  double from = w.time().time;
  while (gameplayLoads == 1 && w.time().time - from < o.seconds) {
    float sweep = static_cast<float>(std::sin((w.time().time - from) * 2 * 3.14159265 / 4.0));
    w.input().moveMouse({centre.x + sweep * o.width * 0.3f, centre.y});
    FrameSample s = frame.run();
    if (counts && !counts(w)) continue;
    total.push_back(s.total());
    logic.push_back(s.logic);
    render.push_back(s.render);
    logicSum += s.logic;
    allSum += s.total();
    if (renderer.counts().triangles > busiest.triangles) busiest = renderer.counts();
  }
  w.input().releaseMouse(0);
  std::printf("level index %d%s: %zu frames over %.1f s of play%s\n", level, label, total.size(), w.time().time - from,
              gameplayLoads > 1 ? " (to the level's end)" : "");
  std::printf("  frame  / 16.7 ms: %s\n", bench::ratios(bench::summarise(total)).c_str());
  std::printf("  logic  / 16.7 ms: %s   (%.0f %% of frame time)\n", bench::ratios(bench::summarise(logic)).c_str(),
              allSum > 0 ? 100 * logicSum / allSum : 0.0);
  std::printf("  render / 16.7 ms: %s\n", bench::ratios(bench::summarise(render)).c_str());
  std::printf("  busiest frame: %d draw calls, %lld triangles, %d meshes, %d particles\n", busiest.drawCalls,
              busiest.triangles, busiest.meshes, busiest.particles);
  std::printf("  resident memory at the end of the run: %.1f MB\n", bench::memoryMb("VmRSS"));
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--short") {
      o.quick = true;
      o.levels = {0};
      o.seconds = 1;
      o.clash = false;
      o.width = 270;
      o.height = 480;
    } else if (a == "--no-clash") {
      o.clash = false;
    } else if (a == "--seconds") {
      o.seconds = std::atof(value().c_str());
    } else if (a == "--levels") {
      o.levels.clear();
      std::stringstream list(value());
      for (std::string n; std::getline(list, n, ',');) o.levels.push_back(std::atoi(n.c_str()));
    } else if (a == "--size") {
      if (!desktop::parseSize(value(), o.width, o.height)) return false;
    } else {
      return false;
    }
  }
  return o.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto processStart = Clock::now();
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << "usage: render_bench [--levels 0,1] [--seconds 30] [--size 1080x1920] [--no-clash] [--short]\n";
    return 2;
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::cout << "render_bench: no display, skipped (run it under xvfb-run)\n";
    return kSkipped;
  }
  desktop::Window window(64, 64, false, false, "render_bench");
  if (!window.ok()) {
    std::cout << "render_bench: " << window.error() << ", skipped\n";
    return kSkipped;
  }
  glfwSwapInterval(0);
  bench::OffscreenTarget target(o.width, o.height);
  if (!target.ok()) {
    std::cerr << "render_bench: cannot make a " << o.width << "x" << o.height << " off-screen framebuffer\n";
    return 1;
  }
  target.bind();
  std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  desktop::DesktopOptions game;  // a fresh memory store: a first launch, every time
  measureStartup(processStart, o, game);
  for (int level : o.levels) measureRun(level, o, game);
  if (o.clash) {
    desktop::DesktopOptions clash = game;
    clash.seed = kClashSeed;
    measureRun(kClashLevel, o, clash, " (the clash, 64 v 48, while the crowds are out)", crowdOut);
  }
  std::printf("peak resident memory: %.1f MB (goal < 150)\n", bench::memoryMb("VmHWM"));
  return 0;
}
