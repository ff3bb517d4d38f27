/*
 * Caps the picture's width by its height and centres what remains.
 */
#include "render/viewport.h"

#include <algorithm>
#include <cmath>

namespace render {

Viewport pillarbox(int width, int height, float maxAspect) {
  if (width <= 0 || height <= 0 || maxAspect <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
  // For 1920 by 1080 at 0.5 this is 540, leaving x at 690.
  const int widest = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * maxAspect)));
  if (width <= widest) return {0, 0, width, height};
  return {(width - widest) / 2, 0, widest, height};
}

}  // namespace render
