/*
 * Looks a name up in the cache first; on a miss it reads, decodes and uploads the image, then
 * stores the resulting texture name whatever the outcome.
 */
#include "render/scene/texture_library.h"

#include "render/gl/tiling_texture.h"
#include "render/text/png_decode.h"

namespace render {

GLuint TextureLibrary::get(const std::string& name) {
  if (name.empty()) return 0;
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  const std::string path = "textures/" + name + ".png";
  GLuint texture = 0;
  // Calling an empty std::function throws, so without a reader the file simply counts as missing.
  std::optional<std::string> bytes = read_ ? read_(path) : std::nullopt;
  if (!bytes) {
    if (report_) report_("texture \"" + name + "\": no file " + path + "; drawn without it");
  } else {
    GreyImage image = decodePngGrey(*bytes);
    if (!image.error.empty()) {
      if (report_) report_("texture \"" + name + "\": " + path + ": " + image.error + "; drawn without it");
    } else {
      texture = makeTilingTexture(image.width, image.height, image.pixels.data());
    }
  }
  textures_.emplace(name, texture);
  return texture;
}

}  // namespace render
