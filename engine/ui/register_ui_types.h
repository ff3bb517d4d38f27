#pragma once
// Registers the engine's UI, animation, sound and particle components by name, so scene data
// can use them before any code has added one.
namespace engine {

class TypeRegistry;

void registerUiTypes(TypeRegistry& types);

}  // namespace engine
