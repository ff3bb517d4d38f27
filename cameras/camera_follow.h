#pragma once
// The run's camera rig: every physics step it eases toward the player plus a height and a
// distance, with its own rate per axis; after a booster it tilts toward the booster view.
#include "engine/engine.h"

namespace cameras {

class CameraFollow : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CameraFollow";
  static constexpr float kBoosterTiltRate = 5;

  static constexpr engine::InstanceSlot<CameraFollow> instance{};

  engine::Ref<engine::GameObject> target;
  bool followPlayerDefault = true;
  float turnSpeed = 1.5f;
  float followSpeedX = 1, followSpeedY = 1, followSpeedZ = 1;  // percent of the gap per physics step
  float rotationSmooting = 0;
  bool cursorLocked = false;
  bool forceStartRotation = false;
  float forceStartRotationSpeed = 0;
  float yOffset = 0, zOffset = 0;
  float lookAngle = 0;
  engine::Quat targetRot, startRotation;
  engine::Quat rotboster;
  bool IsBooster = false;
  float Left = 0, Right = 0;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onDisable() override;

  void rotate();
  void goToStartRotation();

  static void reflect(engine::TypeBuilder<CameraFollow>& b);
};

}  // namespace cameras
