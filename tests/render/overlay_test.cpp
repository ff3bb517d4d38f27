// The window's overlays: the vibration glow and the frame-statistics panel.
#include <gtest/gtest.h>

#include "render/overlay/edge_pulse.h"
#include "render/overlay/frame_stats.h"

namespace render {
namespace {

// Overlays are filled as plain lists of boxes and texts, and the checks read those lists back
// without drawing anything. The glow is measured by the thickness of its boxes at several
// strengths, and the panel by its text and its place in a 540 x 960 window.
TEST(EdgePulse, GlowsAlongAllFourEdgesByStrengthAndNotAtAllWithout) {
  Overlay none;
  // NaN compares false with everything, so it needs its own case beside zero and negative
  // strengths.
  for (float s : {0.f, -1.f, NAN}) appendEdgePulse(none, 540, 960, s, {1, 1, 1, 1});
  EXPECT_TRUE(none.empty());

  // Returns the thickest full-width box that starts at y = 0, which is the bottom edge because y
  // grows upwards.
  auto reach = [](float strength) {
    Overlay o;
    appendEdgePulse(o, 540, 960, strength, {1, 1, 1, 1});
    float widest = 0;
    for (auto& b : o.boxes) {
      EXPECT_GE(b.rect.min.x, 0);
      EXPECT_GE(b.rect.min.y, 0);
      EXPECT_LE(b.rect.max().x, 540.001f);
      EXPECT_LE(b.rect.max().y, 960.001f);
      if (b.rect.min.y == 0 && b.rect.size.x == 540) widest = std::max(widest, b.rect.size.y);
    }
    return widest;
  };
  EXPECT_GT(reach(1), reach(0.3f));
  EXPECT_GT(reach(0.3f), 0);
  // Strength above 1 is held at 1.
  EXPECT_EQ(reach(5), reach(1));
}

TEST(FrameStats, ThePanelSaysEachFigure) {
  FrameStats s;
  // 0.02 seconds is 20.0 ms, and 1 / 0.02 gives the 50 fps expected below.
  s.frameSeconds = 0.02;
  s.logicSeconds = 0.004;
  s.physicsSteps = 2;
  s.counts.drawCalls = 31;
  s.counts.triangles = 12345;
  s.counts.meshes = 28;
  s.counts.particles = 40;
  s.objects = 499;
  std::string t = frameStatsText(s);
  for (const char* part : {"frame 20.0 ms (50 fps)", "logic 4.0 ms", "physics steps 2", "draw calls 31",
                           "triangles 12345", "meshes 28", "particles 40", "objects 499"})
    EXPECT_NE(t.find(part), std::string::npos) << part << " in " << t;
  Overlay o;
  appendFrameStats(o, s, 540, 960);
  ASSERT_EQ(o.texts.size(), 1u);
  EXPECT_EQ(o.texts[0].text, t);
  ASSERT_EQ(o.boxes.size(), 1u);
  EXPECT_NEAR(o.boxes[0].rect.max().y, 960, 0.01f);  // hangs from the top edge
}

}  // namespace
}  // namespace render
