#pragma once
namespace engine {
class TypeRegistry;
}

namespace crowds {
// The crowds of the clash and the hole track, and the small chase and swarm pieces.
void registerCrowdTypes(engine::TypeRegistry& types);
}  // namespace crowds
