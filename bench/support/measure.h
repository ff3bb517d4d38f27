#pragma once
// What the benchmark programs measure with: a summary of timings and the process's memory.
#include <vector>

namespace bench {

struct Summary {
  double mean = 0, p99 = 0, max = 0;  // in the timings' own unit
};

// The 99th percentile is the timing that 99 % of them are no slower than.
Summary summarise(std::vector<double> timings);

// "VmHWM" (peak) or "VmRSS" (now) from /proc/self/status, in MB; 0 where it cannot be read.
double memoryMb(const char* field);

}  // namespace bench
