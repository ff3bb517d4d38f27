/*
 * Turns the bytes of a binary glTF into a MeshData, or into an error text with an empty mesh. The
 * loader parses the container, then the two accessor readers check each index, type and byte range
 * before copying out of the buffers, because the file's numbers are used as offsets. The
 * attributes are joined into vertices and fitted into the unit box last. Node transforms are not
 * applied, so the mesh stays in its own coordinates until that fit.
 */
#include "render/mesh/glb_mesh.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

namespace render {

namespace {

using engine::Vec3;

// A float VEC3 accessor's values; false when it is not one or runs past its buffer.
bool readVec3s(const tinygltf::Model& model, int index, std::vector<Vec3>& out) {
  // A missing attribute arrives here as index -1 and fails like an unreadable one.
  if (index < 0 || static_cast<size_t>(index) >= model.accessors.size()) return false;
  const tinygltf::Accessor& acc = model.accessors[static_cast<size_t>(index)];
  if (acc.type != TINYGLTF_TYPE_VEC3 || acc.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) return false;
  if (acc.bufferView < 0 || static_cast<size_t>(acc.bufferView) >= model.bufferViews.size()) return false;
  const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(acc.bufferView)];
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size()) return false;
  const auto& bytes = model.buffers[static_cast<size_t>(view.buffer)].data;
  // A stride of 0 means tightly packed values, 12 bytes for three floats; interleaved attributes
  // give their own stride.
  const size_t stride = view.byteStride ? view.byteStride : 12;
  const size_t start = view.byteOffset + acc.byteOffset;
  // The last value needs only its own 12 bytes, not a whole stride: 3 values at stride 24 from
  // offset 0 need 24 * 2 + 12 = 60 bytes. The count is tested first because count - 1 would wrap
  // around at zero.
  if (acc.count > 0 && start + stride * (acc.count - 1) + 12 > bytes.size()) return false;
  out.resize(acc.count);
  // Copies the bytes straight over each Vec3, which relies on it being three consecutive floats;
  // memcpy also copes with offsets that are not aligned for a float.
  for (size_t i = 0; i < acc.count; ++i) std::memcpy(&out[i], &bytes[start + stride * i], 12);
  return true;
}

// Reads 16- or 32-bit indices into 16-bit ones, setting error on failure. Indices read before a
// failure stay in out, so the caller must drop it when this returns false.
bool readIndices(const tinygltf::Model& model, int index, size_t vertexCount, std::vector<std::uint16_t>& out,
                 std::string& error) {
  if (index < 0 || static_cast<size_t>(index) >= model.accessors.size()) return (error = "no indices"), false;
  const tinygltf::Accessor& acc = model.accessors[static_cast<size_t>(index)];
  // A width of 0 marks every other component type, bytes included, as unsupported.
  size_t width = acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                 : acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT ? 4
                                                                             : 0;
  if (!width || acc.bufferView < 0 || static_cast<size_t>(acc.bufferView) >= model.bufferViews.size())
    return (error = "indices of an unknown kind"), false;
  const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(acc.bufferView)];
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size())
    return (error = "indices without a buffer"), false;
  const auto& bytes = model.buffers[static_cast<size_t>(view.buffer)].data;
  const size_t start = view.byteOffset + acc.byteOffset;
  if (start + width * acc.count > bytes.size()) return (error = "indices run past their buffer"), false;
  out.reserve(acc.count);
  for (size_t i = 0; i < acc.count; ++i) {
    std::uint32_t v = 0;
    if (width == 4) {
      std::memcpy(&v, &bytes[start + 4 * i], 4);
    } else {
      std::uint16_t s = 0;
      std::memcpy(&s, &bytes[start + 2 * i], 2);
      v = s;
    }
    // Checked on the full 32-bit value, before narrowing could turn 65536 into a valid-looking 0.
    // The caller allows at most 65536 vertices, so what passes fits 16 bits.
    if (v >= vertexCount) return (error = "an index past the last vertex"), false;
    out.push_back(static_cast<std::uint16_t>(v));
  }
  if (out.size() % 3) return (error = "indices that do not make whole triangles"), false;
  return true;
}

}  // namespace

void fitIntoUnitBox(MeshData& mesh) {
  // Without vertices the bounds below would keep their extreme starting values.
  if (mesh.vertices.empty()) return;
  const float big = std::numeric_limits<float>::max();
  Vec3 lo{big, big, big}, hi{-big, -big, -big};
  for (const Vertex& v : mesh.vertices)
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], v.position[a]);
      hi[a] = std::max(hi[a], v.position[a]);
    }
  Vec3 center = (lo + hi) * 0.5f, scale{1, 1, 1};
  // An axis with no real extent keeps scale 1, avoiding a division by zero. Otherwise x from 2 to
  // 6 gives center 4 and scale 0.25, so 2 lands on -0.5 and 6 on 0.5.
  for (int a = 0; a < 3; ++a)
    if (hi[a] - lo[a] > 1e-6f) scale[a] = 1.f / (hi[a] - lo[a]);
  for (Vertex& v : mesh.vertices) {
    v.position = engine::scaled(v.position - center, scale);
    // Normals take the inverse of the scale, so faces keep their look once stretched back.
    Vec3 n{v.normal.x / scale.x, v.normal.y / scale.y, v.normal.z / scale.z};
    v.normal = n.normalized();
  }
}

GlbResult readGlbMesh(const std::string& bytes) {
  GlbResult r;
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string warn;
  if (bytes.empty()) return {{}, "an empty file"};
  if (!loader.LoadBinaryFromMemory(&model, &r.error, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned int>(bytes.size()))) {
    if (r.error.empty()) r.error = "not a glTF binary";
    return r;
  }
  // Callers take an empty error as success, so any text left by a load that succeeded is dropped.
  r.error.clear();
  if (model.meshes.empty() || model.meshes[0].primitives.empty()) return {{}, "no mesh in the file"};
  const tinygltf::Primitive& prim = model.meshes[0].primitives[0];
  auto attribute = [&](const char* key) {
    auto it = prim.attributes.find(key);
    return it == prim.attributes.end() ? -1 : it->second;
  };
  std::vector<Vec3> positions, normals, colors;
  if (!readVec3s(model, attribute("POSITION"), positions)) return {{}, "no readable positions"};
  if (!readVec3s(model, attribute("NORMAL"), normals) || normals.size() != positions.size())
    return {{}, "no readable normals"};
  // Colours may be absent, and the vertices are then white, but colours that are present and
  // unreadable or of another count reject the file.
  if (attribute("COLOR_0") >= 0 &&
      (!readVec3s(model, attribute("COLOR_0"), colors) || colors.size() != positions.size()))
    return {{}, "vertex colours that do not match the vertices"};
  // 65536 vertices are numbered 0 to 65535, exactly the range of a 16-bit index.
  if (positions.size() > 65536) return {{}, "more vertices than 16-bit indices reach"};
  std::vector<std::uint16_t> indices;
  if (!readIndices(model, prim.indices, positions.size(), indices, r.error)) return {{}, r.error};
  r.mesh.vertices.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i)
    r.mesh.vertices[i] = {positions[i], normals[i], colors.empty() ? Vec3{1, 1, 1} : colors[i]};
  r.mesh.indices = std::move(indices);
  fitIntoUnitBox(r.mesh);
  return r;
}

}  // namespace render
