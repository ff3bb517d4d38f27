/*
 * Copies the framebuffer into memory, turns it upside down, drops the alpha channel and writes the
 * PNG.
 */
#include "app/desktop/screenshot.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <vector>

namespace desktop {

std::string saveScreenshot(const std::string& path, int width, int height) {
  // Also keeps negative sizes out of the casts below, where they would become huge unsigned
  // numbers.
  if (width <= 0 || height <= 0) return "the window has no pixels";
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's first row is the bottom one.
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  // At height 960, source row 0 lands in row 959 and row 959 in row 0.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        rgb[(static_cast<size_t>(height - 1 - y) * width + x) * 3 + c] =
            rgba[(static_cast<size_t>(y) * width + x) * 4 + c];
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) return path + ": cannot write the PNG";
  return {};
}

}  // namespace desktop
