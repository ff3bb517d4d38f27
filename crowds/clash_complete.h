#pragma once
// The start object of a clash or a hole track: when the number enters it, the crowds come out.
#include "engine/engine.h"

namespace crowds {

class ClashComplete : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ClashComplete";
  static constexpr double kSplitSeconds = 1;

  engine::Ref<engine::GameObject> PlayerCharacters, EnemyCharacters;
  engine::Ref<engine::GameObject> PlayerParticle, EnemyParticle;
  bool IsHoleTrack = false;

  void StartClash();
  void Split();

  static void reflect(engine::TypeBuilder<ClashComplete>& b);
};

}  // namespace crowds
