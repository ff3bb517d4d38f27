#pragma once
// Sums and products of counts kept in 32 bits (the player's number, coins, level counts, prices):
// a result past the largest value reads as the largest value instead of wrapping to a negative
// number, and one past the smallest as the smallest.
#include <climits>

namespace engine {

inline int clampToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}
inline int clampToInt(double v) {
  if (!(v == v)) return 0;  // NaN
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);  // truncates toward zero
}
inline int saturatingAdd(int a, int b) { return clampToInt(static_cast<long long>(a) + b); }
inline int saturatingSub(int a, int b) { return clampToInt(static_cast<long long>(a) - b); }
inline int saturatingMul(int a, int b) { return clampToInt(static_cast<long long>(a) * b); }

}  // namespace engine
