#pragma once
// A figure of the enemy crowd: it runs at the player's crowd and takes the first player figure it
// touches with it.
#include "engine/engine.h"

namespace crowds {

class EnemyCreator;
class PlayerCrowd;

class Enemy : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Enemy";
  static constexpr double kLookSeconds = 1, kRushSeconds = 0.5;

  bool rush = false;

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& c) override;
  void onCollisionStay(const engine::Collision& c) override { onCollisionEnter(c); }

  static void reflect(engine::TypeBuilder<Enemy>& b);

 private:
  engine::Routine getReady();
  // Both crowds, looked up now if the figure was hit before it looked for them.
  void findCrowds();

  engine::Ref<EnemyCreator> enemyCreator;
  engine::Ref<PlayerCrowd> playerCreator;
  engine::Ref<engine::GameObject> playerBase;
  bool kill = false;
  float speed = 0;
};

}  // namespace crowds
