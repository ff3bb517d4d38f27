#pragma once
// Tuning shared by the stages of a physics step.
#include <cstddef>

namespace engine::physics_step {

// A body is "fast" when it moves further in one step than this share of its smallest extent.
constexpr float kFastShare = 0.5f;
// Passes of the solver over the solid contacts in a step (fewer when nothing is pushed).
constexpr int kSolverPasses = 4;
// From this many colliders or bodies on, the loops over them ask for the next ones' memory ahead:
// fewer fit the caches anyway, and the asking would only cost.
constexpr size_t kPrefetchFrom = 4096;

}  // namespace engine::physics_step
