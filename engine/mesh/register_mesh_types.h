#pragma once

namespace engine {
class TypeRegistry;
// Registers MeshFilter, MeshRenderer and Outline so scene data can name them.
void registerMeshTypes(TypeRegistry& types);
}  // namespace engine
