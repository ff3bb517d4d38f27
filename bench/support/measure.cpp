/*
 * Reduces timings to mean, 99th percentile and maximum, and reads memory figures from Linux's
 * process status text.
 */
#include "bench/support/measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <string>

namespace bench {

Summary summarise(std::vector<double> timings) {
  Summary s;
  if (timings.empty()) return s;
  std::sort(timings.begin(), timings.end());
  s.mean = std::accumulate(timings.begin(), timings.end(), 0.0) / static_cast<double>(timings.size());
  // Nearest rank, counted from 1: 150 timings give ceil(148.5) = 149, so index 148.
  size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(timings.size())));
  s.p99 = timings[std::min(timings.size(), std::max<size_t>(rank, 1)) - 1];
  s.max = timings.back();
  return s;
}

double memoryMb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field) + 1) / 1024.0;
  // Reached when the file cannot be opened or no line starts with the field.
  return 0;
}

}  // namespace bench
