#pragma once
#include <string>

namespace desktop {

// Reads the current framebuffer (width x height) and writes it as an RGB PNG, top row first.
// Returns empty on success, else why not.
std::string saveScreenshot(const std::string& path, int width, int height);

}  // namespace desktop
