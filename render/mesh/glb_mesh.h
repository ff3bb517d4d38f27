#pragma once
// Reads a mesh from the bytes of a glTF 2.0 binary: the first primitive of the first mesh, with
// its positions, normals, optional vertex colours and indices. The result is fitted into the
// unit box like every library mesh; the drawing stretches it back onto the MeshFilter's bounds,
// which for a template equal the file's own bounds.
#include <string>

#include "render/mesh/mesh_data.h"

namespace render {

struct GlbResult {
  MeshData mesh;
  std::string error;  // empty on success
};

GlbResult readGlbMesh(const std::string& bytes);

// Moves and scales the vertices so they span -0.5..0.5 on every axis (a flat axis stays flat),
// turning the normals with the scale.
void fitIntoUnitBox(MeshData& mesh);

}  // namespace render
