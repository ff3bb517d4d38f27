/*
 * Times each frame and rebuilds the overlay drawn over it. beginFrame stamps the start, logicDone
 * measures from that stamp, and build turns the stored figures into shapes, so a frame calls them
 * in that order.
 */
#include "app/desktop/frame_overlay.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "engine/time.h"
#include "engine/world.h"
#include "render/overlay/edge_pulse.h"

namespace desktop {

namespace {

engine::Color pulseColor(engine::HapticPreset kind) {
  switch (kind) {
    case engine::HapticPreset::Warning:
      return {1.0f, 0.35f, 0.25f, 0.9f};
    case engine::HapticPreset::Success:
      return {0.45f, 1.0f, 0.55f, 0.9f};
    case engine::HapticPreset::LightImpact:
      break;
  }
  return {1, 1, 1, 0.85f};
}

int objectCount(const engine::World& world) {
  size_t n = 0;
  for (const engine::Scene* s : world.loadedScenes()) n += s->objects().size();
  return static_cast<int>(n);
}

}  // namespace

void FrameOverlay::beginFrame(const engine::World& world) {
  double now = glfwGetTime();
  // The start is -1 until the first call, so the first frame leaves frameSeconds alone instead of
  // measuring from a false start.
  if (frameStart_ >= 0) stats_.frameSeconds = now - frameStart_;
  frameStart_ = now;
  // logicDone divides the clock's advance since this value by the step length; rounding keeps an
  // advance of just under three lengths at 3 steps.
  fixedBefore_ = world.time().fixedTime;
}

void FrameOverlay::logicDone(const engine::World& world) {
  stats_.logicSeconds = glfwGetTime() - frameStart_;
  // The engine's fixed clock moves one step length per physics step.
  stats_.physicsSteps =
      static_cast<int>(std::lround((world.time().fixedTime - fixedBefore_) / engine::Time::kFixedDeltaTime));
  stats_.objects = objectCount(world);
}

const render::Overlay& FrameOverlay::build(const render::FrameCounts& lastDraw, int width, int height) {
  overlay_ = render::Overlay{};
  const platform::HapticPulse& pulse = haptics_.lastPulse();
  render::appendEdgePulse(overlay_, width, height, haptics_.strengthAt(glfwGetTime()), pulseColor(pulse.kind));
  if (showStats_) {
    stats_.counts = lastDraw;
    render::appendFrameStats(overlay_, stats_, width, height);
  }
  return overlay_;
}

}  // namespace desktop
