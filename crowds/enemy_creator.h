#pragma once
// The enemy crowd of a clash: hidden figures spawned with the level, one of its display objects
// shown, the spiral when the number arrives, and the clash won once the last figure is gone.
#include "crowds/formation.h"
#include "engine/engine.h"

namespace crowds {

class EnemyCreator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EnemyCreator";
  static constexpr int kMinFigures = 30, kMaxFigures = 48;
  static constexpr float kWalkOutSeconds = 1;

  static constexpr engine::InstanceSlot<EnemyCreator> Instance{};

  engine::Ref<engine::GameObject> shooterPrefab;
  FigureList AllEnemies;
  std::vector<engine::Ref<engine::GameObject>> numbers;
  int CurrentNumber = 0;
  engine::Ref<engine::GameObject> BlueParticles, RedParticles;
  int spawnClone = 0;

  void awake() override;
  void start() override;
  void update() override;

  void PlayAnim();
  void SetObjects();
  void animall();
  void AnimateObjects();
  // The fight effects: on at the first kill, off when the player's crowd celebrates.
  void startFightEffects();
  void stopFightEffects();

  static void reflect(engine::TypeBuilder<EnemyCreator>& b);

 private:
  float Distance = 0;
  float Radius = 0;
  bool spawned_ = false;  // the crowd has had figures, so an empty list means the clash is won
};

}  // namespace crowds
