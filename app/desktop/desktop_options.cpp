/*
 * Parses a window size strictly, writing to the caller's width and height only once the whole text
 * has been accepted.
 */
#include "app/desktop/desktop_options.h"

#include <cstdio>

namespace desktop {

bool parseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // The fourth conversion catches trailing text: "540x960p" fills four items instead of three and
  // is refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace desktop
