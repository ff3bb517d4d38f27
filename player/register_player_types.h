#pragma once
namespace engine {
class TypeRegistry;
}

namespace player {
// Registers the player's and the cameras' component types for scene data.
void registerPlayerTypes(engine::TypeRegistry& types);
}  // namespace player
