#pragma once
// How big the number pops after it changed, chosen from the number it shows.
#include "engine/saturating_int.h"

namespace track {

// After an addition, from the new number: 1.2 for 2 to 9, 1.3 for 10 to 99, 1.45 for 100 to 998,
// 1.8 for everything else (0, 1 and 999 up).
inline float additionPopScale(int shown) {
  if (shown >= 2 && shown <= 9) return 1.2f;
  if (shown >= 10 && shown <= 99) return 1.3f;
  if (shown >= 100 && shown <= 998) return 1.45f;
  return 1.8f;
}

// For multiplications, rewards and crashes, from the number before it changes: 1.2 for 2 to 9,
// 1.4 for 10 to 99, 1.5 for everything else.
inline float multiplicationPopScale(int shown) {
  if (shown >= 2 && shown <= 9) return 1.2f;
  if (shown >= 10 && shown <= 99) return 1.4f;
  return 1.5f;
}

// A 32-bit float product truncated toward zero, as the multiplier gates compute it; a product
// past the int range (a huge factor from level data, a long run of x1.5 gates) stays at the
// range's end instead of wrapping.
inline int multiplyTruncated(int value, float factor) {
  float product = static_cast<float>(value) * factor;
  return engine::clampToInt(static_cast<double>(product));
}

}  // namespace track
