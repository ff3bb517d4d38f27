#pragma once
// What the game manager asks of the player, the level and the track rules, in one place. Declared
// here for the game manager; defined in player/game_manager_player.cpp, where the player is known.
namespace engine {
class World;
}

namespace game {
class GameManager;

// Enables or disables the player's forward motion.
void setPlayerMoving(GameManager& gm, bool on);
void setPlayerSpeeds(GameManager& gm, float moveSpeed, float speed);
// The forward speed of the level being played (0 without a level).
float levelPlayerSpeed(engine::World& world);
void setCameraFieldOfView(GameManager& gm, float degrees);
struct UpgradePrices {
  int number;
  int income;
};
// The player's current upgrade prices; without a player, nothing is affordable.
UpgradePrices playerUpgradePrices(GameManager& gm);

}  // namespace game
