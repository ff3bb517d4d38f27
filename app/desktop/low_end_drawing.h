#pragma once
// The game's own choice for weak phones: once the launch's device profile marks the device
// low-end, the window and the browser page draw without the shadow pass and with half the
// particles, and say so once in the console.
#include "ads/ad_constants.h"
#include "engine/world.h"
#include "render/renderer.h"

namespace desktop {

class LowEndDrawing {
 public:
  // After each frame; the profile is applied when the ad controller starts, some frames in.
  void afterFrame(engine::World& world, render::Renderer& renderer) {
    if (applied_ || !ads::AdConstants::of(world).isLowEndDevice) return;
    applied_ = true;
    renderer.setLowEnd(true);
    world.log().info("Low-end device: drawing without shadows and with half the particles");
  }

 private:
  bool applied_ = false;
};

}  // namespace desktop
