#pragma once
// The game is made for a phone held upright: a window wider than 9:16 shows it at full height
// between black bars (the browser page letterboxes it the same way, web/shell.html).
#include "render/viewport.h"

namespace desktop {

inline constexpr float kUprightAspect = 9.f / 16.f;

inline render::Viewport gameViewport(int framebufferWidth, int framebufferHeight) {
  return render::pillarbox(framebufferWidth, framebufferHeight, kUprightAspect);
}

}  // namespace desktop
