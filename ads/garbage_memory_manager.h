#pragma once
// Paces collections by hand: the automatic collector goes off at the first run, a slice of
// incremental collection runs after every 8 MiB allocated, and a full collection whenever the
// heap stands above 128 MiB.
#include <cstdint>

#include "engine/engine.h"

namespace ads {

class GarbageMemoryManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GarbageMemoryManager";
  static constexpr std::int64_t kCollectAfterAllocating = 8'388'608;
  static constexpr std::int64_t kHighWater = 134'217'728;

  std::int64_t lastFrameMemory = 0;
  std::int64_t nextCollectAt = 0;

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<GarbageMemoryManager>& b);
};

}  // namespace ads
