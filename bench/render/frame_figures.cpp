#include "bench/render/frame_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace bench {

Summary summarise(std::vector<double> seconds) {
  Summary s;
  if (seconds.empty()) return s;
  std::sort(seconds.begin(), seconds.end());
  s.mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size());
  size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(seconds.size())));
  s.p99 = seconds[std::min(seconds.size(), std::max<size_t>(rank, 1)) - 1];
  s.max = seconds.back();
  return s;
}

std::string ratios(const Summary& s) {
  char text[128];
  std::snprintf(text, sizeof text, "mean %.2f  p99 %.2f  max %.2f", s.mean / kFrameBudget, s.p99 / kFrameBudget,
                s.max / kFrameBudget);
  return text;
}

}  // namespace bench
