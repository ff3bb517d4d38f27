#include "render/mesh/mesh_library.h"

#include <cctype>

#include "render/mesh/digit_glyphs.h"
#include "render/mesh/glb_mesh.h"

namespace render {

// Only a single digit after an underscore counts: "digit_7" gives 7, while "row_12" gives -1
// because the character before the 2 is not an underscore.
int digitOfMeshName(const std::string& name) {
  if (name.size() < 2 || name[name.size() - 2] != '_') return -1;
  char c = name.back();
  return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : -1;
}

MeshData buildUnitBox() {
  MeshData m;
  m.addBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
  return m;
}

MeshData buildDigitMesh(int digit) {
  const auto& rows = digitGlyph(digit);
  MeshData m;
  if (rows.empty()) return m;
  const float cellH = 1.f / static_cast<float>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string& row = rows[r];
    const float cellW = 1.f / static_cast<float>(row.size());
    float top = 0.5f - static_cast<float>(r) * cellH;
    // Each run of filled cells becomes one box, leaving no inner walls between neighbours in a
    // row. In "##.#" a cell is 0.25 wide, so the boxes span -0.5 to 0 and 0.25 to 0.5.
    for (size_t c = 0; c < row.size();) {
      if (row[c] != '#') {
        ++c;
        continue;
      }
      size_t end = c;
      while (end < row.size() && row[end] == '#') ++end;
      m.addBox({-0.5f + static_cast<float>(c) * cellW, top - cellH, -0.5f},
               {-0.5f + static_cast<float>(end) * cellW, top, 0.5f});
      c = end;
    }
  }
  return m;
}

void MeshLibrary::reportOnce(const std::string& name, const std::string& message) {
  if (report_ && reported_.insert(name).second) report_(message);
}

std::optional<MeshData> MeshLibrary::readFile(const std::string& name) {
  const std::string path = "meshes/" + name + ".glb";
  std::optional<std::string> bytes = read_ && !name.empty() ? read_(path) : std::nullopt;
  // Absent bytes are no error and go unreported; only a file that was read but gives no usable
  // mesh is.
  if (!bytes) return std::nullopt;
  GlbResult glb = readGlbMesh(*bytes);
  if (glb.error.empty() && !glb.mesh.indices.empty()) return std::move(glb.mesh);
  reportOnce(name,
             path + ": " + (glb.error.empty() ? std::string("no triangles") : glb.error) + "; drawn as a stand-in");
  return std::nullopt;
}

const MeshData& MeshLibrary::get(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second;
  if (std::optional<MeshData> file = readFile(name)) return meshes_.emplace(name, std::move(*file)).first->second;
  int digit = digitOfMeshName(name);
  const std::string latin = digit >= 0 ? "digit_" + std::to_string(digit) : std::string();
  if (digit >= 0 && latin != name)
    if (std::optional<MeshData> file = readFile(latin)) return meshes_.emplace(name, std::move(*file)).first->second;
  MeshData mesh = digit >= 0 ? buildDigitMesh(digit) : buildUnitBox();
  // If the file was already reported as unreadable, reportOnce has used up this name and the
  // second message is dropped.
  if (digit < 0 && name != "box") reportOnce(name, "mesh \"" + name + "\" is not in the mesh library; drawn as a box");
  return meshes_.emplace(name, std::move(mesh)).first->second;
}

}  // namespace render
