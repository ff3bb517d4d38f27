#pragma once
// The GLFW window with an OpenGL ES 3.0 context. Mouse events go to the engine's input as the
// primary finger, in pixels of the game's picture with y up (the framebuffer less the picture's
// origin, see setGameViewport); F11 toggles full screen; other keys go to onKey when pressed and
// to onKeyUp when let go.
#include <functional>
#include <string>

#include "render/viewport.h"

struct GLFWwindow;

namespace engine {
class Input;
}

namespace desktop {

class Window {
 public:
  // On failure, ok() is false and error() says why.
  Window(int width, int height, bool fullScreen, bool visible, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }
  bool shouldClose() const;
  void pollEvents();
  // Sleeps until an event comes or the seconds pass.
  void waitEvents(double seconds);
  void swapBuffers();
  void framebufferSize(int& width, int& height) const;
  void toggleFullScreen();
  void feedInput(engine::Input* input) { input_ = input; }
  // Where the game's picture sits in the framebuffer (it may be between bars).
  void setGameViewport(const render::Viewport& game) { game_ = game; }
  std::function<void(int key)> onKey, onKeyUp;
  // Whether the game is away: the window lost the focus or was minimised.
  bool away() const { return !focused_ || iconified_; }

 private:
  static void onMouseButton(GLFWwindow* w, int button, int action, int mods);
  static void onCursor(GLFWwindow* w, double x, double y);
  static void onKeyEvent(GLFWwindow* w, int key, int scancode, int action, int mods);
  static void onFocus(GLFWwindow* w, int focused);
  static void onIconify(GLFWwindow* w, int iconified);
  bool focused_ = true;
  bool iconified_ = false;
  void toPixels(double x, double y, float& px, float& py) const;

  GLFWwindow* window_ = nullptr;
  engine::Input* input_ = nullptr;
  std::string error_;
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
  render::Viewport game_;
};

}  // namespace desktop
