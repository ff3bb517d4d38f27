#pragma once
// Swarm pairing: spawners scatter figures of each side, the manager pairs them one to one, and
// each figure walks its navigation agent to its partner.
#include "engine/engine.h"
#include "engine/tween/ease.h"

namespace crowds {

class Manager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Manager";
  static constexpr double kPairSeconds = 4;
  static constexpr engine::InstanceSlot<Manager> instance{};

  std::vector<engine::Ref<engine::GameObject>> players, enemies;

  void awake() override;
  void start() override;
  void SetTargets();
  static void reflect(engine::TypeBuilder<Manager>& b);
};

class SwarmAi : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SwarmAi";
  static constexpr double kSpawnSeconds = 3, kGrowSeconds = 1;
  static constexpr float kScatter = 8, kHeight = 0.65f;

  engine::Ref<engine::GameObject> player;  // the figure template
  int sizeToSpawn = 0;
  bool isPlayer = false;
  std::vector<engine::Ref<engine::GameObject>> players;
  engine::Vec3 targetScale{2, 2, 2};
  float animationTime = 1;
  engine::Ease easeType = engine::Ease::OutElastic;

  void start() override;
  static void reflect(engine::TypeBuilder<SwarmAi>& b);

 private:
  engine::Routine spawn();
  engine::Vec3 insideUnitSphere();
};

class MoveAndDestroy : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveAndDestroy";
  engine::Ref<engine::GameObject> target;

  void start() override;
  void update() override;
  static void reflect(engine::TypeBuilder<MoveAndDestroy>& b);
};

}  // namespace crowds
