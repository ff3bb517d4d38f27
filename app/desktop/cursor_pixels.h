#pragma once
// Where a cursor position lands in the game's picture. The cursor comes in window units from the
// window's top-left; the game counts framebuffer pixels from its picture's bottom-left (the two
// units differ on high-density screens, and the picture may sit between bars).
#include "engine/math.h"
#include "render/viewport.h"

namespace desktop {

struct WindowShape {
  int windowWidth = 1, windowHeight = 1;            // in window units
  int framebufferWidth = 1, framebufferHeight = 1;  // in pixels
};

inline engine::Vec2 cursorToGamePixels(double x, double y, const WindowShape& shape, const render::Viewport& game) {
  const double sx = shape.windowWidth > 0 ? double(shape.framebufferWidth) / shape.windowWidth : 1;
  const double sy = shape.windowHeight > 0 ? double(shape.framebufferHeight) / shape.windowHeight : 1;
  return {static_cast<float>(x * sx - game.x), static_cast<float>((shape.windowHeight - y) * sy - game.y)};
}

}  // namespace desktop
