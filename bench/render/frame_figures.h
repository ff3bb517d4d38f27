#pragma once
// Frame times gathered during a run, summarised against the 60 Hz frame budget.
#include <string>
#include <vector>

#include "bench/support/measure.h"

namespace bench {

inline constexpr double kFrameBudget = 1.0 / 60.0;  // 16.7 ms

struct FrameSample {
  double logic = 0;   // the game's frame: input, physics, callbacks
  double render = 0;  // drawing it, to the end of the GPU's work
  double total() const { return logic + render; }
};

// "mean 0.42  p99 0.77  max 1.10" (ratios to the frame budget).
std::string ratios(const Summary& s);

}  // namespace bench
