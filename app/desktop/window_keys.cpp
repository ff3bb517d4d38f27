/*
 * Sorts GLFW key codes into actions: steering keys only change held flags, which beforeFrame later
 * turns into finger movement, while Escape and F3 act at once.
 */
#include "app/desktop/window_keys.h"

#include <GLFW/glfw3.h>

#include <iostream>

#include "app/desktop/escape_key.h"
#include "app/desktop/frame_overlay.h"

namespace desktop {

namespace {

// For other keys it returns false and leaves side unset, so callers may read side only after true.
bool steeringSide(int key, SteeringKeys::Side& side) {
  if (key == GLFW_KEY_LEFT || key == GLFW_KEY_A)
    side = SteeringKeys::Side::Left;
  else if (key == GLFW_KEY_RIGHT || key == GLFW_KEY_D)
    side = SteeringKeys::Side::Right;
  else
    return false;
  return true;
}

}  // namespace

void WindowKeys::pressed(engine::World& world, int key) {
  SteeringKeys::Side side;
  if (steeringSide(key, side)) steering_.press(side);
  if (key == GLFW_KEY_ESCAPE)
    if (std::string why = pressEscape(world); !why.empty()) std::cerr << why << "\n";
  if (key == GLFW_KEY_F3) overlay_.toggleStats();
}

void WindowKeys::released(int key) {
  SteeringKeys::Side side;
  if (steeringSide(key, side)) steering_.release(side);
}

}  // namespace desktop
