#pragma once
// A reducible obstacle ("ReduceAble"): it counts the number down by its value while the number
// pushes through it, shrinking in depth (its local z scale) as it is eaten.
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace track {

class ReduceAbleObject : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ReduceAbleObject";

  engine::Ref<engine::Text> Text;  // shows "-" and Value
  int Value = 0;                   // one less on every physics step of contact
  float time = 0;                  // kept for the level data; nothing reads it
  float ScaleDownSpeed = 0.3f;     // seconds of each shrink tween

  // Refreshes the label and completes the obstacle once `_speed` of it would leave nothing.
  void UpdateValue(float _speed);
  void oncomplete();
  void pausetween();
  void SetScaleDown();

  static void reflect(engine::TypeBuilder<ReduceAbleObject>& b);
};

}  // namespace track
