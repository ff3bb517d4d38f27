#pragma once
// Meshes by the names MeshFilters give: "box" and any name ending in "_<digit>" ("digit_7",
// "arabic_7", "rainbow_7") as that figure; anything else draws as a box, reported once.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "render/mesh/mesh_data.h"

namespace render {

// The figure a mesh name shows, or -1.
int digitOfMeshName(const std::string& name);
// A figure built from boxes in the unit box, one box per horizontal run of cells.
MeshData buildDigitMesh(int digit);
MeshData buildUnitBox();

class MeshLibrary {
 public:
  explicit MeshLibrary(std::function<void(const std::string&)> report = {}) : report_(std::move(report)) {}
  // Stable for the library's life.
  const MeshData& get(const std::string& name);

 private:
  std::function<void(const std::string&)> report_;
  std::map<std::string, MeshData> meshes_;
  std::set<std::string> reported_;
};

}  // namespace render
