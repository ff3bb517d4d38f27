#pragma once
// The player's crowd at a clash or hole track: hidden figures spawned with the level, brought out
// into a spiral when the number arrives, failing the run when a clash leaves none and
// celebrating when the enemy crowd is gone.
#include "crowds/formation.h"
#include "engine/engine.h"

namespace crowds {

class PlayerCrowd : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PlayerCrowd";
  static constexpr int kMinFigures = 50, kMaxFigures = 64;
  static constexpr float kWalkOutSeconds = 1;
  static constexpr double kReloadSeconds = 1;
  static constexpr double kJumpGapSeconds = 0.1;
  static constexpr double kCompleteSeconds = 1;

  engine::Ref<engine::GameObject> shooterPrefab;
  FigureList AllEnemies;  // the crowd's own live figures, in spawn order
  bool IsHoleTrack = false;
  int spawnClone = 0;

  void start() override;
  void update() override;

  void SetObjects();
  void animall();
  void AnimateObjects();

  static void reflect(engine::TypeBuilder<PlayerCrowd>& b);

 private:
  engine::Routine reloadAfterFailure();
  engine::Routine celebrate();

  float Distance = 0;
  float Radius = 0;
  bool IsComplete = false;
  bool spawned_ = false;  // the crowd has had figures, so an empty list means they are all gone
  bool lost_ = false;     // the crowd was emptied in a clash and the replay has started
};

}  // namespace crowds
