/*
 * Formats floats as label text; %.7g output stays well within the 32-character buffer.
 */
#include "player/float_text.h"

#include <cstdio>

namespace player {

std::string floatText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

std::string incomeText(float income) {
  std::string s = "x" + floatText(income);
  // Only 1 gets a decimal: 2 stays "x2".
  if (income == 1.f) s += ".0";
  return s;
}

}  // namespace player
