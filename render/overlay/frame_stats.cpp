/*
 * Formats one frame's measurements as text and lays them on a dark panel in the overlay.
 * appendFrameStats gets its lines from frameStatsText, scales the panel by the window's shorter
 * side and appends one box and one text. Nothing is kept between calls.
 */
#include "render/overlay/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace render {

std::string frameStatsText(const FrameStats& s) {
  char text[512];
  double ms = s.frameSeconds * 1000;
  // A frame time of zero shows 0 fps instead of dividing by zero.
  std::snprintf(text, sizeof text,
                "frame %.1f ms (%.0f fps)\nlogic %.1f ms\nphysics steps %d\ndraw calls %d\ntriangles %lld\n"
                "meshes %d  particles %d\nobjects %d",
                ms, s.frameSeconds > 0 ? 1 / s.frameSeconds : 0.0, s.logicSeconds * 1000, s.physicsSteps,
                s.counts.drawCalls, s.counts.triangles, s.counts.meshes, s.counts.particles, s.objects);
  return text;
}

void appendFrameStats(Overlay& overlay, const FrameStats& s, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const float scale = std::clamp(static_cast<float>(std::min(width, height)) / 540.f, 0.6f, 3.f);
  const float pad = 8 * scale, size = 18 * scale;
  // The 7 is the number of lines frameStatsText prints and must follow it. At a shorter side of
  // 540 the scale is 1 and the height 7 * 18 * 1.25 + 16 = 173.5.
  const float panelW = 230 * scale, panelH = 7 * size * 1.25f + 2 * pad;
  const float top = static_cast<float>(height);
  overlay.boxes.push_back({{{0, top - panelH}, {panelW, panelH}}, {0, 0, 0, 0.55f}});
  overlay.texts.push_back({frameStatsText(s),
                           {{pad, top - panelH + pad}, {panelW - 2 * pad, panelH - 2 * pad}},
                           size,
                           {1, 1, 1, 1},
                           engine::TextAnchor::UpperLeft});
}

}  // namespace render
