#pragma once

namespace engine {
class TypeRegistry;
// Registers MeshFilter and MeshRenderer so scene data can name them.
void registerMeshTypes(TypeRegistry& types);
}  // namespace engine
