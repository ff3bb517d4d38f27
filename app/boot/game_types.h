#pragma once
namespace engine {
class TypeRegistry;
}

namespace boot {
// Registers every component type of the game so scene data can name them.
void registerGameTypes(engine::TypeRegistry& types);
}  // namespace boot
