/*
 * Moves one made-up finger from two held-key flags, doing at most one press, slide or release per
 * frame.
 */
#include "app/desktop/steering_keys.h"

#include "engine/input/input.h"
#include "engine/ui/ui_raycast.h"
#include "engine/world.h"

namespace desktop {

void SteeringKeys::beforeFrame(engine::World& world, double seconds) {
  engine::Input& input = world.input();
  const engine::Vec2 screen = input.screenSize();
  if (!left_ && !right_) {
    if (down_) input.releaseFinger(kFinger);
    down_ = false;
    return;
  }
  if (!down_) {
    // Where a thumb steers: the middle of the lower half.
    const engine::Vec2 at{screen.x * 0.5f, screen.y * 0.25f};
    // Nothing is recorded here, so the press is tried again next frame while the key stays held.
    if (engine::raycastScreen(world, at)) return;
    x_ = at.x;
    y_ = at.y;
    input.pressFinger(kFinger, at);
    down_ = true;
    return;
  }
  const float direction = (right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f);
  if (direction == 0) return;
  // On a screen 540 wide, 0.5 seconds moves the finger 270.
  x_ += direction * kScreenWidthsPerSecond * screen.x * static_cast<float>(seconds);
  input.moveFinger(kFinger, {x_, y_});
}

}  // namespace desktop
