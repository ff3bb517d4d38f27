/*
 * Measures a mesh and tests its surface without changing it. The bounds come from all positions,
 * used or not, while the volume and the surface test walk the indices three at a time and need
 * them in range. The volume means something only for a closed surface, so closedSurfaceProblem
 * should pass first.
 */
#include "tools/common/mesh_checks.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace tools {

Box boundsOf(const Mesh& mesh) {
  Box box;
  // An empty mesh gives a box of zeros at the origin.
  if (mesh.positions.empty()) return box;
  box.min = box.max = mesh.positions[0];
  for (const Vec3& p : mesh.positions)
    for (int k = 0; k < 3; ++k) {
      box.min[k] = std::min(box.min[k], p[k]);
      box.max[k] = std::max(box.max[k], p[k]);
    }
  return box;
}

double signedVolume(const Mesh& mesh) {
  double sum = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vec3& a = mesh.positions[mesh.indices[t]];
    const Vec3& b = mesh.positions[mesh.indices[t + 1]];
    const Vec3& c = mesh.positions[mesh.indices[t + 2]];
    // Six times the signed volume of the tetrahedron formed with the origin: corners (1,0,0),
    // (0,1,0), (0,0,1) add 1, hence 1/6 at the end.
    sum += double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1]) -
           double(a[1]) * (double(b[0]) * c[2] - double(b[2]) * c[0]) +
           double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0]);
  }
  return sum / 6;
}

std::string closedSurfaceProblem(const Mesh& mesh) {
  // Flat shading splits vertices per face, so identity is the exact position.
  std::map<Vec3, uint32_t> ids;
  std::vector<uint32_t> welded(mesh.positions.size());
  // emplace keeps the id of a position already seen, so positions P, Q, P become 0, 1, 0.
  for (size_t i = 0; i < mesh.positions.size(); ++i)
    welded[i] = ids.emplace(mesh.positions[i], uint32_t(ids.size())).first->second;

  std::map<std::pair<uint32_t, uint32_t>, int> directed;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      uint32_t a = welded[mesh.indices[t + e]], b = welded[mesh.indices[t + (e + 1) % 3]];
      if (a == b) return "triangle " + std::to_string(t / 3) + " has two corners at one place";
      ++directed[{a, b}];
    }
  auto describe = [&](uint32_t a, uint32_t b, const char* what) {
    Vec3 pa{}, pb{};
    for (auto& [p, id] : ids) {
      if (id == a) pa = p;
      if (id == b) pb = p;
    }
    std::ostringstream out;
    out << "edge (" << pa[0] << ", " << pa[1] << ", " << pa[2] << ") - (" << pb[0] << ", " << pb[1] << ", " << pb[2]
        << ") " << what;
    return out.str();
  };
  for (auto& [edge, count] : directed) {
    // Each direction has its own entry, so a doubled reverse edge is caught when the loop reaches
    // it.
    if (count > 1) return describe(edge.first, edge.second, "is run the same way by more than one triangle");
    if (!directed.count({edge.second, edge.first})) return describe(edge.first, edge.second, "has only one triangle");
  }
  return {};
}

}  // namespace tools
