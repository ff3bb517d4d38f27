// glTF 2.0 binary files holding one mesh of one primitive (positions, normals, optional
// vertex colours, indices).
#pragma once
#include <string>

#include "tools/common/mesh.h"

namespace tools {

// Throws std::runtime_error naming the file when it cannot be written.
void writeGlb(const Mesh& mesh, const std::string& name, const std::string& path);

// Throws std::runtime_error naming the file when it cannot be read as such a mesh.
Mesh readGlb(const std::string& path);

}  // namespace tools
