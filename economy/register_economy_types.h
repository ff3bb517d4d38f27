#pragma once
namespace engine {
class TypeRegistry;
}

namespace economy {
// Coins, the reward screens, the spin prize, the pop-ups and the skins.
void registerEconomyTypes(engine::TypeRegistry& types);
}  // namespace economy
