/*
 * Turns a summary in seconds into text of ratios to the frame budget, 1.00 being 16.7 ms.
 */
#include "bench/render/frame_figures.h"

#include <cstdio>

namespace bench {

std::string ratios(const Summary& s) {
  char text[128];
  std::snprintf(text, sizeof text, "mean %.2f  p99 %.2f  max %.2f", s.mean / kFrameBudget, s.p99 / kFrameBudget,
                s.max / kFrameBudget);
  return text;
}

}  // namespace bench
