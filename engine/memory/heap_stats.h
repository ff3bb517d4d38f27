#pragma once
// The engine's own allocation statistic and its collector switch. Scene objects, components and
// pending timers are the memory a world holds on its own; code that paces collections by hand
// reads the figure every frame and asks for collections itself once the automatic mode is off.
#include <cstdint>

namespace engine {

class World;

struct HeapStats {
  bool automatic = true;                            // collect whenever the engine sees fit
  std::int64_t incrementalTimeSliceNs = 3'000'000;  // budget of one incremental slice
  int fullCollections = 0;
  int incrementalSlices = 0;
  std::int64_t lastSliceMs = 0;     // budget of the last slice, in milliseconds
  std::int64_t bytesOverride = -1;  // >= 0: the figure read, for hosts and tests that set it

  // Live bytes of the world's objects, components and timers.
  std::int64_t usedBytes(const World& world) const;

 private:
  // The objects' and components' share, kept until the world's objects or components change.
  mutable std::uint64_t countedVersion_ = ~std::uint64_t{0};
  mutable std::int64_t objectBytes_ = 0;

 public:
  // Destroyed objects are released at the end of their frame, so a collection has nothing left
  // to free in the engine itself; the counts show a host when it was asked for.
  void collect(int generation) {
    (void)generation;
    ++fullCollections;
  }
  void collectIncremental(std::int64_t milliseconds) {
    lastSliceMs = milliseconds;
    ++incrementalSlices;
  }
};

// The world's statistic, made on first use.
HeapStats& heapStats(World& world);

}  // namespace engine
