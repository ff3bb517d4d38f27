#pragma once
// An object that hops back on request: up and down by `distance` while it slides
// `movementSpeed` units back (-z) over `duration`, always from the place it first ran at.
#include "engine/engine.h"

namespace ui {

class BounceBackAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "BounceBackAnimation";

  float duration = 0.5f;
  float distance = 0.2f;
  float movementSpeed = 2;
  engine::Vec3 originalPosition;
  bool isBouncingBack = false;
  float elapsedTime = 0;

  void start() override { originalPosition = transform().position(); }
  void update() override;
  void StartBounceBack();

  static void reflect(engine::TypeBuilder<BounceBackAnimation>& b);
};

}  // namespace ui
