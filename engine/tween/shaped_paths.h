#pragma once
// Paths that are not a straight line to an end value: spinning by an angle, and punches and
// shakes that swing around the start and come back to it.
#include <cmath>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"

namespace engine {

// Turns by euler angles about the object's own axes, so a spin may go past 180 degrees.
struct SpinPath {
  Vec3 degrees;
  void begin(const Quat&, bool) {}
  Quat at(const Quat& start, double x) const {
    return (start * Quat::euler(degrees * static_cast<float>(x))).normalized();
  }
};

// A swing out along `punch` and back, `vibrato` swings in all (each way counts), fading to rest.
// Elasticity scales the swings to the other side: 0 only goes between the start and the punch.
struct PunchWave {
  Vec3 punch;
  int vibrato = 10;
  float elasticity = 1;
  Vec3 operator()(float s) const;
};

// Moves between random points within +-strength on each axis, `vibrato` of them, fading out.
struct ShakeWave {
  std::vector<Vec3> points;  // first and last are zero, so it starts and ends at rest
  // The points are drawn from the world's generator, so the run's seed decides them.
  static ShakeWave make(Vec3 strength, int vibrato, Random& random);
  Vec3 operator()(float s) const;
};

inline Vec3 addOffset(Vec3 start, Vec3 offset) { return start + offset; }
// A rotation offset is in euler degrees about the object's own axes.
inline Quat addOffset(Quat start, Vec3 offset) { return (start * Quat::euler(offset)).normalized(); }

// A wave played around the start; every loop plays the same wave, incremental or not.
template <class T, class Wave>
struct WavePath {
  Wave wave;
  void begin(const T&, bool) {}
  T at(const T& start, double x) const {
    double share = x - std::floor(x);
    if (share == 0 && x > 0) share = 1;
    return addOffset(start, wave(static_cast<float>(share)));
  }
};

}  // namespace engine
