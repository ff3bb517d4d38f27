#pragma once
// Meshes by the names MeshFilters give: the glTF binary "meshes/<name>.glb" of the content, read
// through the reader the library is given. Names without a file fall back: any name ending in
// "_<digit>" ("rainbow_7", a skin's figure in the Latin shape) as the file "digit_<digit>", or a
// blocky figure without that file either; "box" and anything else as a box. A missing or broken
// file is reported once.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "render/mesh/mesh_data.h"

namespace render {

// The figure a mesh name shows, or -1.
int digitOfMeshName(const std::string& name);
// A figure built from boxes in the unit box, one box per horizontal run of cells.
MeshData buildDigitMesh(int digit);
MeshData buildUnitBox();

// The bytes of a content file by its path under the content root, or nothing.
using ContentReader = std::function<std::optional<std::string>(const std::string& path)>;

class MeshLibrary {
 public:
  explicit MeshLibrary(std::function<void(const std::string&)> report = {}, ContentReader read = {})
      : report_(std::move(report)), read_(std::move(read)) {}
  // Stable for the library's life.
  const MeshData& get(const std::string& name);

 private:
  void reportOnce(const std::string& name, const std::string& message);
  // The mesh of that file, or nothing when there is no such file or it is broken (reported).
  std::optional<MeshData> readFile(const std::string& name);

  std::function<void(const std::string&)> report_;
  ContentReader read_;
  std::map<std::string, MeshData> meshes_;
  std::set<std::string> reported_;
};

}  // namespace render
