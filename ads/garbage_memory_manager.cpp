/*
 * Reads heap use once a frame and compares it with two marks, carrying the last reading and the
 * next mark between frames.
 */
#include "ads/garbage_memory_manager.h"

#include "engine/memory/heap_stats.h"

namespace ads {

void GarbageMemoryManager::start() { engine::heapStats(world()).automatic = false; }

void GarbageMemoryManager::update() {
  engine::HeapStats& heap = engine::heapStats(world());
  const std::int64_t mem = heap.usedBytes(world());
  // After a drop from 50 to 30 MiB the next slice is due at 38; the old mark would come too late.
  if (mem < lastFrameMemory) nextCollectAt = mem + kCollectAfterAllocating;  // a collection just freed memory
  if (mem > kHighWater) {
    heap.collect(0);
  } else if (mem >= nextCollectAt) {
    heap.collectIncremental(heap.incrementalTimeSliceNs / 1'000'000);
    nextCollectAt = mem + kCollectAfterAllocating;
  }
  lastFrameMemory = mem;
}

void GarbageMemoryManager::reflect(engine::TypeBuilder<GarbageMemoryManager>& b) {
  b.field("lastFrameMemory", &GarbageMemoryManager::lastFrameMemory)
      .field("nextCollectAt", &GarbageMemoryManager::nextCollectAt);
}

}  // namespace ads
