#include "app/web/web_game.h"

#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/sim/ad_reports.h"
#include "app/sim/device_reports.h"
#include "app/sim/notification_clock.h"
#include "app/web/page_elements.h"
#include "app/web/page_query.h"
#include "engine/field_path.h"
#include "engine/game_object.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_raycast.h"
#include "engine/world.h"
#include "game/keys/persistent_keys.h"
#include "platform/assets/file_assets.h"
#include "platform/browser/audio_unlock.h"
#include "platform/browser/new_tab_opener.h"

namespace web {

namespace {

constexpr const char* kFont = "/fonts/NotoSans-Bold.ttf";
constexpr const char* kStorePrefix = "numberrun/";
constexpr double kLongestFrame = 0.25;   // a stalled tab does not fast-forward the game
constexpr size_t kFrameSamples = 36000;  // ten minutes at 60 Hz when nobody collects them

}  // namespace

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
bool WebGame::start() {
  auto report = [](const std::string& m) { std::cerr << m << "\n"; };
  if (!glfwInit()) {
    why_ = "the page cannot start GLFW";
    return false;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  window_ = glfwCreateWindow(360, 640, "Number Run", nullptr, nullptr);
  if (!window_) {
    why_ = "this browser offers no WebGL 2";
    return false;
  }
  glfwMakeContextCurrent(window_);
  // GLFW sizes the canvas's style to the window; the page's layout sizes it instead.
  EM_ASM({
    Module.canvas.style.removeProperty("width");
    Module.canvas.style.removeProperty("height");
  });
  fitCanvas();

  device_ = std::make_shared<desktop::WindowDevice>();
  device_->setScreenSize(width_, height_);
  sim::HostOptions options;
  options.storePath = kStorePrefix;
  options.report = report;
  options.device = device_;
  options.urlOpener = std::make_shared<platform::NewTabOpener>(report);
  platform::FileAssets content(options.contentDir);
  // The switch is asked at each play, when the world exists.
  audio_ = std::make_shared<platform::OpenAlOutput>(content, report, [this] {
    return host_ && game::keys::isOn(host_->world().store(), game::keys::gamesounds);
  });
  options.audio = audio_;
  if (audio_->hasDevice()) platform::resumeAudioOnGestures();
  host_ = std::make_unique<sim::GameHost>(options);
  engine::World& w = host_->world();
  haptics_ = std::make_shared<platform::VibrateHaptics>([] { return glfwGetTime(); });
  w.services().set<engine::Haptics>(haptics_);
  sim::applyContentAdSettings(w, "windowAds");  // test ads on screen, closed by their button
  // "?device=low-end" plays as that phone; a value that cannot be taken is told in the console.
  for (const std::string& arg : pageQueryValues("device"))
    if (std::string why = sim::applyDeviceFlag(host_->extensions(), w, arg); !why.empty()) report(why);
  // "?notify-now" in the page's address: the next reminder falls due at once, as --notify-now.
  sim::useWallClockForNotifications(w, EM_ASM_INT({ return location.search.indexOf("notify-now") >= 0 ? 1 : 0; }) != 0);
  overlay_ = std::make_unique<desktop::FrameOverlay>(*haptics_);
  w.log().setSink([](const engine::LogLine& l) { std::cout << l.text << "\n"; });
  w.input().setScreenSize({float(width_), float(height_)});
  input_ = std::make_unique<PageInput>(w.input());
  input_->listen();
  if (w.buildList().empty() || !w.loadSceneNow(w.buildList().front())) {
    why_ = "no scene to start from";
    return false;
  }
  // Meshes and the world's font atlases come from the same packed content the game reads.
  render::ContentReader read = [&w](const std::string& path) { return w.assets().readText(path); };
  renderer_ = std::make_unique<render::Renderer>(render::RendererOptions{kFont, 64, report, read});
  last_ = emscripten_get_now() / 1000.0;
  return true;
}

// The page lays the canvas out in CSS pixels; its drawing buffer follows at the pixel ratio.
void WebGame::fitCanvas() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kFrame, &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  // A 360 x 640 box at ratio 2.5 gives 900 x 1600. A collapsed box gives 1 x 1, so the size is
  // never zero.
  int w = std::max(1, int(std::lround(cssW * ratio))), h = std::max(1, int(std::lround(cssH * ratio)));
  // Setting a canvas's size clears it even when the size is the same, so an unchanged size stops
  // here.
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  emscripten_set_canvas_element_size(kCanvas, w, h);
}

void WebGame::frame() {
  fitCanvas();
  engine::World& w = host_->world();
  device_->setScreenSize(width_, height_);
  w.input().setScreenSize({float(width_), float(height_)});
  double now = emscripten_get_now() / 1000.0;
  double interval = now - last_;
  double dt = std::clamp(interval, 0.0, kLongestFrame);
  last_ = now;
  host_->runFrame(dt);
  lowEnd_.afterFrame(w, *renderer_);
  audio_->update();
  renderer_->draw(w, width_, height_, &overlay_->build(renderer_->counts(), width_, height_));
  if (firstFrameMs_ < 0) firstFrameMs_ = emscripten_get_now();
  if (workMs_.size() < kFrameSamples) {
    workMs_.push_back(float(emscripten_get_now() - now * 1000.0));
    intervalMs_.push_back(float(interval * 1000.0));
  }
}

void WebGame::setHidden(bool hidden) {
  engine::World& w = host_->world();
  if (hidden) {
    input_->releaseAll();
    w.setApplicationPaused(true);
    emscripten_pause_main_loop();
    return;
  }
  // The hidden time is not played; it reaches only the real clock, as time away from an app.
  const double now = emscripten_get_now() / 1000.0;
  w.runFrame(now - last_);
  last_ = now;
  w.setApplicationPaused(false);
  emscripten_resume_main_loop();
}

nlohmann::json WebGame::state() {
  engine::World& w = host_->world();
  nlohmann::json out;
  out["scene"] = w.activeScene().name();
  out["time"] = w.time().time;
  out["outcome"] = host_->extensions().outcome ? host_->extensions().outcome(w) : "running";
  out["prefs"] = w.store().dump();
  out["number"] = engine::peekFieldPath(w, "Number.number");
  out["value"] = engine::peekFieldPath(w, "NumberValue.Value");
  out["screen"] = {width_, height_};
  // Null until a frame has been drawn, so that a reader does not take the -1 marker for a time.
  out["firstFrameMs"] = firstFrameMs_ < 0 ? nlohmann::json() : nlohmann::json(firstFrameMs_);
  return out;
}

bool WebGame::cssSize(double& width, double& height) const {
  width = height = 0;
  emscripten_get_element_css_size(kCanvas, &width, &height);
  return width > 0 && height > 0 && width_ > 0 && height_ > 0;
}

std::string WebGame::buttonAt(double cssX, double cssY) {
  double cssW = 0, cssH = 0;
  if (!cssSize(cssW, cssH)) return {};
  engine::Vec2 p{float(cssX * width_ / cssW), float((cssH - cssY) * height_ / cssH)};
  engine::Button* b = engine::buttonAtScreenPoint(host_->world(), p);
  return b ? b->gameObject().path() : std::string();
}

nlohmann::json WebGame::buttons() {
  nlohmann::json out = nlohmann::json::array();
  double cssW = 0, cssH = 0;
  if (!cssSize(cssW, cssH)) return out;
  const double perPixelX = cssW / width_, perPixelY = cssH / height_;
  engine::World& w = host_->world();
  for (engine::Button* b : engine::tappableButtons(w)) {
    const engine::Rect r = engine::screenRectOf(b->gameObject());
    out.push_back({{"path", b->gameObject().path()},
                   {"x", r.min.x * perPixelX},
                   {"y", (height_ - r.max().y) * perPixelY},
                   {"width", r.size.x * perPixelX},
                   {"height", r.size.y * perPixelY}});
  }
  return out;
}

nlohmann::json WebGame::peek(const std::string& path) { return engine::peekFieldPath(host_->world(), path); }

nlohmann::json WebGame::takeFrameTimes() {
  // The JSON holds copies of the samples, so clearing the lists afterwards leaves the result
  // intact.
  nlohmann::json out = {{"work", workMs_}, {"interval", intervalMs_}};
  workMs_.clear();
  intervalMs_.clear();
  return out;
}

}  // namespace web
// clang-format on
