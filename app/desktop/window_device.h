#pragma once
// The device facts the game reads, with the screen size following the window's framebuffer.
#include "engine/device.h"

namespace desktop {

class WindowDevice : public engine::DeviceInfo {
 public:
  void setScreenSize(int width, int height) {
    facts_.screenWidth = width;
    facts_.screenHeight = height;
  }
  engine::DeviceFacts facts() const override { return facts_; }

 private:
  engine::DeviceFacts facts_;
};

}  // namespace desktop
