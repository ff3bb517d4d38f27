#pragma once

namespace boot {
// Puts every static the game keeps across scene loads back to its value at a fresh launch: the
// session flags and counters, the scene singletons and the shared input and ground flags. For
// tools and tests that play many launches in one process.
void resetLaunchState();
}  // namespace boot
