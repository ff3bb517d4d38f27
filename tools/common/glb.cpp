/*
 * Converts between the flat arrays of Mesh and a glTF binary file. Writing packs each array into
 * one shared buffer, describes it with a view and an accessor, and links the accessor numbers into
 * a single primitive, mesh, node and scene. Reading follows the same chain backwards, from
 * primitive to accessor to view to bytes, and checks the ranges before copying. Both directions
 * use 32-bit indices in memory, whatever width the file holds.
 */
#include "tools/common/glb.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

#include "tools/common/mesh_checks.h"

namespace tools {
namespace {

// Appends the array to buffer 0, which must already exist, and returns the number of its new view.
// Zero padding comes first so every view starts on a multiple of 4: after 6 bytes of data, two
// zeros are added and the next view starts at 8.
template <class T>
int addView(tinygltf::Model& model, const std::vector<T>& data, int target) {
  auto& bytes = model.buffers[0].data;
  while (bytes.size() % 4) bytes.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  // Taken after the padding and before the insert, so it points at the first byte of this array.
  view.byteOffset = bytes.size();
  view.byteLength = data.size() * sizeof(T);
  view.target = target;
  const auto* raw = reinterpret_cast<const unsigned char*>(data.data());
  bytes.insert(bytes.end(), raw, raw + view.byteLength);
  model.bufferViews.push_back(view);
  return int(model.bufferViews.size() - 1);
}

int addVec3Accessor(tinygltf::Model& model, const std::vector<Vec3>& data, bool withBounds) {
  tinygltf::Accessor acc;
  acc.bufferView = addView(model, data, TINYGLTF_TARGET_ARRAY_BUFFER);
  acc.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  acc.count = data.size();
  acc.type = TINYGLTF_TYPE_VEC3;
  // glTF requires min and max on the positions, so only that call asks for them.
  if (withBounds) {
    Mesh m;
    m.positions = data;
    Box b = boundsOf(m);
    acc.minValues = {b.min[0], b.min[1], b.min[2]};
    acc.maxValues = {b.max[0], b.max[1], b.max[2]};
  }
  model.accessors.push_back(acc);
  return int(model.accessors.size() - 1);
}

int addIndexAccessor(tinygltf::Model& model, const std::vector<uint32_t>& indices, size_t vertexCount) {
  tinygltf::Accessor acc;
  // With at most 65535 vertices the highest index is 65534, which fits 16 bits and stays clear of
  // 65535, the primitive restart value.
  if (vertexCount <= 0xffff) {
    std::vector<uint16_t> small(indices.begin(), indices.end());
    acc.bufferView = addView(model, small, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    acc.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
  } else {
    acc.bufferView = addView(model, indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    acc.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
  }
  acc.count = indices.size();
  acc.type = TINYGLTF_TYPE_SCALAR;
  model.accessors.push_back(acc);
  return int(model.accessors.size() - 1);
}

std::vector<Vec3> readVec3(const tinygltf::Model& model, int accessorIndex, const std::string& path) {
  const auto& acc = model.accessors.at(accessorIndex);
  // Nothing is converted here, so colours stored as normalized bytes, for example, are refused.
  if (acc.type != TINYGLTF_TYPE_VEC3 || acc.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
    throw std::runtime_error(path + ": expected float vec3 attributes");
  const auto& view = model.bufferViews.at(acc.bufferView);
  const auto& bytes = model.buffers.at(view.buffer).data;
  // A stride of 0 means tightly packed, 12 bytes per element.
  size_t stride = view.byteStride ? view.byteStride : sizeof(Vec3);
  size_t start = view.byteOffset + acc.byteOffset;
  // The last element needs only its own 12 bytes, not a whole stride: three elements at stride 24
  // take 2 * 24 + 12 = 60 bytes.
  if (start + stride * (acc.count ? acc.count - 1 : 0) + sizeof(Vec3) > bytes.size())
    throw std::runtime_error(path + ": attribute runs past its buffer");
  std::vector<Vec3> out(acc.count);
  for (size_t i = 0; i < acc.count; ++i) std::memcpy(out[i].data(), &bytes[start + i * stride], sizeof(Vec3));
  return out;
}

}  // namespace

// Expects one normal per position, one colour per position if there are any, and indices below the
// number of positions. Without colours the attribute is left out, which readGlb returns as an
// empty array.
void writeGlb(const Mesh& mesh, const std::string& name, const std::string& path) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "numberrun tools";
  model.buffers.resize(1);

  tinygltf::Primitive prim;
  prim.mode = TINYGLTF_MODE_TRIANGLES;
  prim.attributes["POSITION"] = addVec3Accessor(model, mesh.positions, true);
  prim.attributes["NORMAL"] = addVec3Accessor(model, mesh.normals, false);
  if (!mesh.colors.empty()) prim.attributes["COLOR_0"] = addVec3Accessor(model, mesh.colors, false);
  prim.indices = addIndexAccessor(model, mesh.indices, mesh.positions.size());

  tinygltf::Mesh gmesh;
  gmesh.name = name;
  // Stored as a copy, so the primitive must be complete by now.
  gmesh.primitives.push_back(prim);
  model.meshes.push_back(gmesh);
  tinygltf::Node node;
  node.name = name;
  node.mesh = 0;
  model.nodes.push_back(node);
  tinygltf::Scene scene;
  scene.nodes.push_back(0);
  model.scenes.push_back(scene);
  model.defaultScene = 0;

  tinygltf::TinyGLTF writer;
  // The flags stand for: images not embedded, buffers embedded, no pretty printing, binary
  // container.
  if (!writer.WriteGltfSceneToFile(&model, path, false, true, false, true))
    throw std::runtime_error(path + ": cannot write");
}

// Positions come back as stored in the primitive; node transforms are not applied.
Mesh readGlb(const std::string& path) {
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string err, warn;
  if (!loader.LoadBinaryFromFile(&model, &err, &warn, path)) throw std::runtime_error(path + ": " + err);
  // Only the first primitive is read below, so a file with more would otherwise lose geometry
  // silently.
  if (model.meshes.size() != 1 || model.meshes[0].primitives.size() != 1)
    throw std::runtime_error(path + ": expected one mesh with one primitive");
  const auto& prim = model.meshes[0].primitives[0];
  Mesh mesh;
  // Accessor numbers start at 0, which leaves -1 free to mean absent.
  auto attr = [&](const char* key) {
    auto it = prim.attributes.find(key);
    return it == prim.attributes.end() ? -1 : it->second;
  };
  if (attr("POSITION") < 0 || attr("NORMAL") < 0 || prim.indices < 0)
    throw std::runtime_error(path + ": positions, normals and indices are needed");
  mesh.positions = readVec3(model, attr("POSITION"), path);
  mesh.normals = readVec3(model, attr("NORMAL"), path);
  if (attr("COLOR_0") >= 0) mesh.colors = readVec3(model, attr("COLOR_0"), path);

  const auto& acc = model.accessors.at(prim.indices);
  const auto& view = model.bufferViews.at(acc.bufferView);
  const auto& bytes = model.buffers.at(view.buffer).data;
  size_t start = view.byteOffset + acc.byteOffset;
  size_t width = acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT ? 4 : 2;
  if (start + width * acc.count > bytes.size()) throw std::runtime_error(path + ": indices run past their buffer");
  for (size_t i = 0; i < acc.count; ++i) {
    uint32_t v = 0;
    if (width == 4)
      std::memcpy(&v, &bytes[start + 4 * i], 4);
    else {
      uint16_t s;
      // Copied bytewise because the offset need not suit the alignment of the type.
      std::memcpy(&s, &bytes[start + 2 * i], 2);
      v = s;
    }
    // signedVolume and closedSurfaceProblem look up positions by these indices without a check of
    // their own.
    if (v >= mesh.positions.size()) throw std::runtime_error(path + ": index out of range");
    mesh.indices.push_back(v);
  }
  return mesh;
}

}  // namespace tools
