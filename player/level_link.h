#pragma once
// What the player needs from the level being played: its forward speed and the recolouring of
// its collectables after the player's value changed.
namespace engine {
class World;
}

namespace player {
// The level's forward speed, or `fallback` while no level manager is registered.
float levelPlayerSpeed(engine::World& world, float fallback);
void updateNumberMaterials(engine::World& world);
}  // namespace player
