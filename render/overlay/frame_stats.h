#pragma once
// The frame-statistics panel (F3 in the window): how long the last frame took, how many physics
// steps it ran, what drawing it cost and how many objects the world holds.
#include <string>

#include "render/overlay/overlay.h"
#include "render/scene/frame_counts.h"

namespace render {

struct FrameStats {
  double frameSeconds = 0;  // wall time of the whole frame
  double logicSeconds = 0;  // of it, the game's frame (input, physics, callbacks)
  int physicsSteps = 0;
  FrameCounts counts;
  int objects = 0;
};

// The panel's lines, one "label value" each.
std::string frameStatsText(const FrameStats& s);
// The panel in the window's top-left corner, sized to the window.
void appendFrameStats(Overlay& overlay, const FrameStats& s, int width, int height);

}  // namespace render
