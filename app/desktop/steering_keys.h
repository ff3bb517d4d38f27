#pragma once
// The arrow keys and A/D as a finger dragged sideways: while one side's key is held, a finger of
// its own rests on the screen and slides that way at a steady pace, so the game steers exactly
// as it does under a drag. Both sides held cancel out; letting go of both lifts the finger.
// The finger goes down only where no interface element would catch it, so a held key never taps
// a button.
namespace engine {
class World;
}

namespace desktop {

class SteeringKeys {
 public:
  enum class Side { Left, Right };
  // Apart from the mouse's finger (0), so a click while a key is held is a second finger.
  static constexpr int kFinger = 7;
  // How far the finger slides per second, in widths of the game's screen.
  static constexpr float kScreenWidthsPerSecond = 1.0f;

  void press(Side side) { held(side) = true; }
  void release(Side side) { held(side) = false; }
  // Before each frame of the game: feeds the finger's press, slide or release for `seconds`.
  void beforeFrame(engine::World& world, double seconds);
  bool fingerDown() const { return down_; }

 private:
  bool& held(Side side) { return side == Side::Left ? left_ : right_; }

  bool left_ = false, right_ = false, down_ = false;
  float x_ = 0, y_ = 0;
};

}  // namespace desktop
