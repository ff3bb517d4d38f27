#pragma once
// Where the game's picture goes in the framebuffer: all of it, or a centred part with dark bars
// beside it. Pixels from the bottom-left, as GL counts them.
namespace render {

struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Viewport& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// The part of a width x height framebuffer that keeps a picture no wider than `maxAspect`
// (width over height): the whole framebuffer when it is that narrow or narrower, else its full
// height and maxAspect of it in width, in the middle (a wide window shows an upright game
// between two bars instead of stretching its layout sideways).
Viewport pillarbox(int width, int height, float maxAspect);

}  // namespace render
