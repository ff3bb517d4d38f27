#pragma once
// The page's touches and mouse as the engine's fingers, in canvas pixels with y up. Each browser
// touch gets the lowest free finger id, so the first finger down is finger 0 as on a phone.
// Touch handlers take the events from the browser, which then sends no imitation mouse events.
#include <map>

namespace engine {
class Input;
}

namespace web {

class PageInput {
 public:
  explicit PageInput(engine::Input& input) : input_(input) {}
  // Registers the handlers on the canvas; call once.
  void listen();
  // Lets go of every finger and the mouse (the page was hidden mid-drag).
  void releaseAll();

  // Called from the handlers: CSS pixels from the canvas's top-left.
  void touch(int kind, long identifier, double cssX, double cssY);
  void mouse(int kind, int button, double cssX, double cssY);

 private:
  bool toPixels(double cssX, double cssY, float& px, float& py) const;
  int fingerFor(long identifier);

  engine::Input& input_;
  std::map<long, int> fingers_;  // browser touch identifier -> engine finger id
  bool mouseDown_ = false;
};

}  // namespace web
