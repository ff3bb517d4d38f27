#pragma once
// Tiling textures by the names MeshRenderers give: the grey PNG "textures/<name>.png" of the
// content. A missing or broken file is reported once and the surface is drawn untextured.
#include <functional>
#include <map>
#include <string>

#include "render/gl/gl.h"
#include "render/mesh/mesh_library.h"

namespace render {

class TextureLibrary {
 public:
  TextureLibrary(std::function<void(const std::string&)> report, ContentReader read)
      : report_(std::move(report)), read_(std::move(read)) {}
  // 0 for none (an empty name, or a file that could not be read).
  GLuint get(const std::string& name);

 private:
  std::function<void(const std::string&)> report_;
  ContentReader read_;
  std::map<std::string, GLuint> textures_;  // 0 remembered for names that failed
};

}  // namespace render
