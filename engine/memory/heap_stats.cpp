/*
 * Estimates the memory a world holds and keeps one statistic per world among its services.
 */
#include "engine/memory/heap_stats.h"

#include <memory>

#include "engine/world.h"

namespace engine {

std::int64_t HeapStats::usedBytes(const World& world) const {
  if (bytesOverride >= 0) return bytesOverride;
  // Walking every object is costly, so the sum is redone only when the structure version moves.
  if (countedVersion_ != world.structureVersion()) {
    objectBytes_ = 0;
    for (Scene* s : world.loadedScenes())
      for (const auto& go : s->objects())
        objectBytes_ += static_cast<std::int64_t>(sizeof(GameObject) + go->components().size() * sizeof(Component) * 4);
    countedVersion_ = world.structureVersion();
  }
  // Pending invokes are counted afresh on each call, outside the cached share.
  return objectBytes_ + static_cast<std::int64_t>(const_cast<World&>(world).invokes().size() * 96);
}

HeapStats& heapStats(World& world) {
  if (HeapStats* found = world.services().find<HeapStats>()) return *found;
  return world.services().set(std::make_shared<HeapStats>());
}

}  // namespace engine
