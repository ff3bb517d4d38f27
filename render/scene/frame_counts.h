#pragma once
// What drawing one frame cost the GPU side: for the frame-statistics overlay and the benchmark.
namespace render {

struct FrameCounts {
  int drawCalls = 0;
  long long triangles = 0;
  int meshes = 0;     // mesh renderers drawn
  int particles = 0;  // particles alive and drawn
};

}  // namespace render
