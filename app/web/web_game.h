#pragma once
// The game in a browser page: boots the game as the other doors do, with the settings in
// localStorage and links opened in new tabs, then runs one engine frame per animation frame
// with real elapsed time (the engine takes its own fixed physics steps) and draws it into the
// canvas at the screen's pixel ratio, with sound through OpenAL and vibrations shown (and felt
// where the phone has a motor) as the window shows them. A hidden tab stops the loop; the game
// resumes where it was.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/desktop/frame_overlay.h"
#include "app/desktop/low_end_drawing.h"
#include "app/desktop/window_device.h"
#include "app/sim/game_host.h"
#include "app/web/page_input.h"
#include "platform/audio/openal_output.h"
#include "platform/browser/vibrate_haptics.h"
#include "render/renderer.h"

struct GLFWwindow;

namespace web {

class WebGame {
 public:
  // False when the page has no WebGL 2 or the game has no scene; why() says which.
  bool start();
  const std::string& why() const { return why_; }
  void frame();
  void setHidden(bool hidden);

  // For the page's test hook: the scene, the game time, the runner's number, the store and when
  // the first frame was drawn.
  nlohmann::json state();
  // The name of the button a tap at the CSS point would press, or empty.
  std::string buttonAt(double cssX, double cssY);
  // The buttons a tap reaches now (each active button that is the one hit at its centre), with
  // their rectangles in CSS pixels from the canvas's top-left: [{path, x, y, width, height}].
  nlohmann::json buttons();
  // A value by field path as the scenarios' dumps read it ("Number.position"), null when absent.
  nlohmann::json peek(const std::string& path);
  // The frames since the last call, in milliseconds: "work" (the engine's frame and the draw
  // calls, in the page's thread) and "interval" (from the previous frame's start); then forgets them.
  nlohmann::json takeFrameTimes();

 private:
  void fitCanvas();
  // The canvas's size in CSS pixels; false while it has none.
  bool cssSize(double& width, double& height) const;

  GLFWwindow* window_ = nullptr;
  std::shared_ptr<desktop::WindowDevice> device_;
  std::shared_ptr<platform::OpenAlOutput> audio_;
  std::shared_ptr<platform::VibrateHaptics> haptics_;
  std::unique_ptr<sim::GameHost> host_;
  std::unique_ptr<desktop::FrameOverlay> overlay_;
  std::unique_ptr<PageInput> input_;
  std::unique_ptr<render::Renderer> renderer_;
  desktop::LowEndDrawing lowEnd_;
  int width_ = 0, height_ = 0;
  double last_ = 0;
  std::vector<float> workMs_, intervalMs_;
  double firstFrameMs_ = -1;  // when the first frame was drawn, on the page's clock (from its load)
  std::string why_;
};

}  // namespace web
