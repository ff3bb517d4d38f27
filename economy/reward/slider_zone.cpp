/*
 * Finds the zone by rounding value times zones up, less a small slack, and subtracting one.
 */
#include "economy/reward/slider_zone.h"

#include <cmath>

namespace economy {

int sliderZone(float value, int zones) {
  if (zones <= 0) return -1;
  constexpr double kBoundarySlack = 1e-5;
  return static_cast<int>(std::ceil(static_cast<double>(value) * zones - kBoundarySlack)) - 1;
}

}  // namespace economy
