#pragma once
// Taps the menu's start button once, a set time into each gameplay scene (screenshots, demos
// and recorded runs).
#include <string>

namespace engine {
class World;
}

namespace desktop {

struct StartTapper {
  static constexpr const char* kStartButton = "Canvas/MainMenu/Start";
  double after = -1;  // < 0: never
  double since = -1;  // game time the gameplay scene loaded; < 0: not in it, or tapped
  void sceneLoaded(engine::World& w, const std::string& gameplay);
  // Returns true in the frame it tapped.
  bool afterFrame(engine::World& w);
};

}  // namespace desktop
