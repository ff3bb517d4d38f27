#pragma once
// The game's random numbers: one seeded generator per world, with our own mapping to ranges so
// the same seed gives the same run on every compiler and in the browser.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed) {
    state_ = seed ? seed : 0x9E3779B97F4A7C15ull;
    next();
  }
  // xorshift64*: small, fast and the same everywhere.
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // [0, 1)
  float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  // [minInclusive, maxExclusive) for integers; maxExclusive <= minInclusive gives minInclusive.
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
  }
  // [min, max] for floats.
  float range(float min, float max) { return min + (max - min) * value(); }

 private:
  std::uint64_t state_ = 1;
};

}  // namespace engine
