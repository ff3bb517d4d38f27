#pragma once
// A trigger volume on the track that, while a player-side body ("PlayerNo") passes through it,
// places itself just below that body's first child, and lifts the child a little on the way out.
#include "engine/engine.h"
#include "player/tags.h"

namespace track {

class ChangeNumberPos : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ChangeNumberPos";
  static constexpr const char* kBodyTag = tags::kPlayerNo;
  static constexpr float kLiftOnExit = 0.5f;

  engine::Ref<engine::GameObject> CurrentNo;
  bool IsLeft = false;
  bool IsRight = false;
  bool IsNumEffect = false;
  float moveSpeed = 1;

  bool isStay() const { return IsStay; }

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<ChangeNumberPos>& b);

 private:
  bool IsStay = false;
};

}  // namespace track
