#pragma once
// What the window's keys do: Escape opens and closes the settings panel, the arrow keys and A/D
// steer, F3 shows the frame statistics. GLFW key codes in, the game's input out.
#include "app/desktop/steering_keys.h"

namespace engine {
class World;
}

namespace desktop {

class FrameOverlay;

class WindowKeys {
 public:
  explicit WindowKeys(FrameOverlay& overlay) : overlay_(overlay) {}
  void pressed(engine::World& world, int key);
  void released(int key);
  // Before each frame of the game, with that frame's length.
  void beforeFrame(engine::World& world, double seconds) { steering_.beforeFrame(world, seconds); }

 private:
  FrameOverlay& overlay_;
  SteeringKeys steering_;
};

}  // namespace desktop
