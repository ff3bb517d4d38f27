#pragma once
// The worlds the physics benchmarks step, described once so both engines build the same thing.
#include <algorithm>
#include <vector>

namespace bench {

struct BoxDesc {
  float x, y, z;     // centre
  float sx, sy, sz;  // full size
};

struct PhysicsScene {
  std::vector<BoxDesc> ground;    // static solids
  std::vector<BoxDesc> triggers;  // static trigger volumes
  std::vector<BoxDesc> dynamic;   // falling, pushed boxes
  bool hasPlayer = false;
  BoxDesc player{};       // dynamic, driven along +z and put back at the start at the end
  float playerSpeed = 0;  // units per second
  float trackLength = 0;
};

// A 600-unit track of ground boxes with 400 trigger volumes, 100 loose boxes and one fast player.
inline PhysicsScene runnerScene() {
  PhysicsScene s;
  s.trackLength = 600;
  for (int i = 0; i < 60; ++i) s.ground.push_back({0, -0.5f, i * 10.f + 5, 8, 1, 10});
  for (int i = 0; i < 400; ++i) s.triggers.push_back({(i % 3 - 1) * 2.5f, 1, 5 + i * 1.5f, 2, 2, 0.5f});
  for (int i = 0; i < 100; ++i) s.dynamic.push_back({(i % 5 - 2) * 1.5f, 0.5f, 20 + i * 5.5f, 1, 1, 1});
  s.hasPlayer = true;
  s.player = {0, 0.6f, 0, 1, 1.2f, 1};
  s.playerSpeed = 40;
  return s;
}

// n figures standing on one ground, in rows at least 40 wide with gaps between neighbours
// (2,000 make 40 by 50).
inline PhysicsScene crowdScene(int n = 2000) {
  PhysicsScene s;
  int columns = 40;
  while (columns * columns < n) ++columns;
  int rows = (n + columns - 1) / columns;
  float side = std::max(120.f, static_cast<float>(std::max(columns, rows)) * 0.8f + 20);
  s.ground.push_back({0, -0.5f, 0, side, 1, side});
  for (int i = 0; i < n; ++i)
    s.dynamic.push_back({(i % columns - columns / 2) * 0.8f, 0.5f, (i / columns - rows / 2) * 0.8f, 0.5f, 1, 0.5f});
  return s;
}

// Steps timed per benchmark, the same on both sides so both worlds go through the same states.
constexpr int kRunnerSteps = 1500;
constexpr int kCrowdSteps = 150;

}  // namespace bench
