#pragma once

namespace engine {
class TypeRegistry;
// Registers every component type of the engine so scene data can name them.
void registerEngineTypes(TypeRegistry& types);
}  // namespace engine
