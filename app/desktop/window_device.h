#pragma once
// The device facts the game reads, with the screen size following the window's framebuffer.
#include "engine/device.h"

namespace desktop {

// Its other facts are settable as the headless device's are (--device).
class WindowDevice : public engine::FakeDevice {
 public:
  void setScreenSize(int width, int height) {
    value.screenWidth = width;
    value.screenHeight = height;
  }
};

}  // namespace desktop
