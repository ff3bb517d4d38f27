#pragma once
// The ends of a crowd scene, shared by the celebration and the hole track.
namespace engine {
class World;
}

namespace crowds {

// "CurrentLevel" + 1, the completion panel and "Complete_level_" with the level's number.
void completeLevel(engine::World& world);
// Loads the gameplay scene in the background.
void reloadGameplay(engine::World& world);

}  // namespace crowds
