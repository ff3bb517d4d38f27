#include "render/text/png_decode.h"

// Private to this file: the asset tools and the tests link stb_image's code of their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace render {

GreyImage decodePngGrey(const std::string& bytes) {
  GreyImage img;
  if (bytes.empty() || bytes.size() > 0x7fffffff) {
    img.error = "an empty file";
    return img;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &channels, 1);
  if (!data) {
    const char* why = stbi_failure_reason();
    img.error = why ? why : "not a PNG image";
    return img;
  }
  img.width = w;
  img.height = h;
  img.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h));
  stbi_image_free(data);
  return img;
}

}  // namespace render
