#pragma once
// The game in a window: boots the game as the headless tools do, then runs the engine once per
// displayed frame with real elapsed time (the engine takes its own fixed physics steps) and
// draws each frame. A screenshot run instead steps 1/60 s frames up to the chosen game time,
// draws that frame into a PNG and stops.
#include "app/desktop/desktop_options.h"

namespace desktop {

// The process exit code: 0, or 1 when the window or the screenshot could not be made.
int runDesktopGame(const DesktopOptions& options);

}  // namespace desktop
