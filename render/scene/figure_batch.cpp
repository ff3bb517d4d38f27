/*
 * Bakes opaque posed parts into shared meshes, in world space and with their colours multiplied
 * in. Each part goes into the last mesh, or opens a new one when its vertices would not fit 16-bit
 * indices. Other draws pass through untouched.
 */
#include "render/scene/figure_batch.h"

#include <limits>

namespace render {

namespace {

// 65536, since indices run from 0 to 65535.
constexpr size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max() + size_t{1};

// Uses only the upper 3x3, as a direction ignores translation, and normalises because scaling
// changes the length.
engine::Vec3 turnNormal(const Mat4& n, engine::Vec3 v) {
  return engine::Vec3{n.at(0, 0) * v.x + n.at(0, 1) * v.y + n.at(0, 2) * v.z,
                      n.at(1, 0) * v.x + n.at(1, 1) * v.y + n.at(1, 2) * v.z,
                      n.at(2, 0) * v.x + n.at(2, 1) * v.y + n.at(2, 2) * v.z}
      .normalized();
}

}  // namespace

std::string posedBatchName(size_t i) { return "#posed" + std::to_string(i); }

FigureBatchFrame batchPosedParts(const std::vector<MeshDraw>& draws,
                                 const std::function<const MeshData&(const std::string&)>& mesh) {
  FigureBatchFrame out;
  for (const MeshDraw& d : draws) {
    if (!d.posedPart || d.color.a < 1) {
      out.remaining.push_back(d);
      continue;
    }
    const MeshData& part = mesh(d.mesh);
    if (part.vertices.empty() || part.vertices.size() > kMaxVertices) continue;
    // With 65000 vertices in the mesh, a part of 600 would make 65600, so it starts a new one at
    // base 0.
    if (out.meshes.empty() || out.meshes.back().vertices.size() + part.vertices.size() > kMaxVertices)
      out.meshes.emplace_back();
    MeshData& into = out.meshes.back();
    const auto base = static_cast<std::uint16_t>(into.vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const Mat4 normals = d.model.inverse().transposed();
    const engine::Vec3 tint{d.color.r, d.color.g, d.color.b};
    for (const Vertex& v : part.vertices)
      into.vertices.push_back(
          {d.model.transformPoint(v.position), turnNormal(normals, v.normal), engine::scaled(v.color, tint)});
    for (std::uint16_t i : part.indices) into.indices.push_back(static_cast<std::uint16_t>(base + i));
  }
  return out;
}

}  // namespace render
