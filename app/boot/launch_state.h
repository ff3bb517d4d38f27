#pragma once

namespace boot {
// Puts every static value the game keeps across scene loads back to its value at a fresh launch:
// the session flags and counters and the shared input and ground flags. (The scene singletons'
// handles live in their world, so a new world starts without them.) For tools and tests that play
// many launches in one process.
void resetLaunchState();
}  // namespace boot
