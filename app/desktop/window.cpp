/*
 * Owns GLFW for the life of one window and turns its C callbacks into calls on the engine's input
 * and the key handlers. The constructor stores this object as the window's user pointer before
 * registering the static callbacks, which fetch it back to reach the members. Events are delivered
 * when pollEvents or waitEvents runs, and mouse events are dropped until feedInput has supplied an
 * input.
 */
#include "app/desktop/window.h"

#include <GLFW/glfw3.h>

#include "app/desktop/cursor_pixels.h"
#include "engine/input/input.h"

namespace desktop {

namespace {

// Reading the error also clears it, so call this straight after the call that failed.
std::string lastGlfwError() {
  const char* text = nullptr;
  glfwGetError(&text);
  return text ? text : "unknown error";
}

}  // namespace

Window::Window(int width, int height, bool fullScreen, bool visible, const std::string& title) {
  if (!glfwInit()) {
    error_ = "cannot open a window: " + lastGlfwError();
    return;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window_) {
    // Some drivers offer ES contexts only through the native API.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
    // Window hints persist between calls, so the version, depth and visibility set above still
    // apply to this second try.
    window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  }
  if (!window_) {
    error_ = "cannot open an OpenGL ES 3.0 window: " + lastGlfwError();
    // window_ stays null and the destructor will then do nothing, so GLFW has to be shut down
    // here.
    glfwTerminate();
    return;
  }
  glfwMakeContextCurrent(window_);
  // Acts on the current context, so it has to follow glfwMakeContextCurrent.
  glfwSwapInterval(1);
  glfwSetWindowUserPointer(window_, this);
  glfwSetMouseButtonCallback(window_, onMouseButton);
  glfwSetCursorPosCallback(window_, onCursor);
  glfwSetKeyCallback(window_, onKeyEvent);
  glfwSetWindowFocusCallback(window_, onFocus);
  glfwSetWindowIconifyCallback(window_, onIconify);
  if (fullScreen) toggleFullScreen();
}

Window::~Window() {
  // Null means the constructor failed, and then GLFW either never started or was already shut down
  // there.
  if (!window_) return;
  glfwDestroyWindow(window_);
  glfwTerminate();
}

bool Window::shouldClose() const { return glfwWindowShouldClose(window_); }
void Window::pollEvents() { glfwPollEvents(); }
void Window::waitEvents(double seconds) { glfwWaitEventsTimeout(seconds); }
void Window::swapBuffers() { glfwSwapBuffers(window_); }
void Window::framebufferSize(int& width, int& height) const { glfwGetFramebufferSize(window_, &width, &height); }

void Window::toggleFullScreen() {
  // GLFW returns a monitor only for a full-screen window, so no separate flag is needed to know
  // which way to switch.
  if (glfwGetWindowMonitor(window_)) {
    glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedW_, windowedH_, GLFW_DONT_CARE);
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  if (!monitor) return;
  // Saved before the switch, because afterwards GLFW would report the full-screen position and
  // size.
  glfwGetWindowPos(window_, &windowedX_, &windowedY_);
  glfwGetWindowSize(window_, &windowedW_, &windowedH_);
  const GLFWvidmode* mode = glfwGetVideoMode(monitor);
  glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// Cursor positions come in window units, which differ from framebuffer pixels on scaled displays.
// Both sizes are read anew for each event, so a resize needs no bookkeeping.
void Window::toPixels(double x, double y, float& px, float& py) const {
  WindowShape shape;
  glfwGetWindowSize(window_, &shape.windowWidth, &shape.windowHeight);
  glfwGetFramebufferSize(window_, &shape.framebufferWidth, &shape.framebufferHeight);
  const engine::Vec2 p = cursorToGamePixels(x, y, shape, game_);
  px = p.x;
  py = p.y;
}

void Window::onMouseButton(GLFWwindow* w, int button, int action, int) {
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
  if (!self->input_) return;
  double x = 0, y = 0;
  // A button event carries no position, so the cursor is asked for separately.
  glfwGetCursorPos(w, &x, &y);
  float px = 0, py = 0;
  self->toPixels(x, y, px, py);
  // Buttons other than these three become -1 and are dropped below.
  int b = button == GLFW_MOUSE_BUTTON_LEFT     ? 0
          : button == GLFW_MOUSE_BUTTON_RIGHT  ? 1
          : button == GLFW_MOUSE_BUTTON_MIDDLE ? 2
                                               : -1;
  if (b < 0) return;
  if (action == GLFW_PRESS)
    self->input_->pressMouse(b, {px, py});
  else if (action == GLFW_RELEASE)
    self->input_->releaseMouse(b);
}

void Window::onCursor(GLFWwindow* w, double x, double y) {
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
  if (!self->input_) return;
  float px = 0, py = 0;
  self->toPixels(x, y, px, py);
  self->input_->moveMouse({px, py});
}

void Window::onFocus(GLFWwindow* w, int focused) {
  static_cast<Window*>(glfwGetWindowUserPointer(w))->focused_ = focused == GLFW_TRUE;
}

void Window::onIconify(GLFWwindow* w, int iconified) {
  static_cast<Window*>(glfwGetWindowUserPointer(w))->iconified_ = iconified == GLFW_TRUE;
}

void Window::onKeyEvent(GLFWwindow* w, int key, int, int action, int) {
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
  if (action == GLFW_RELEASE) {
    if (self->onKeyUp) self->onKeyUp(key);
    return;
  }
  // Drops GLFW_REPEAT, so holding a key calls onKey once. F11 is handled here and kept from onKey,
  // though its release still reaches onKeyUp.
  if (action != GLFW_PRESS) return;
  if (key == GLFW_KEY_F11)
    self->toggleFullScreen();
  else if (self->onKey)
    self->onKey(key);
}

}  // namespace desktop
