#pragma once
// Numbers the level data puts on track objects for the rule engine to read.
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "track/label_checks.h"

namespace track {

// On a "2X" gate and on a "RewardedAddityion" bonus: the factor or amount it grants.
class MuliplicationValue : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MuliplicationValue";

  int MultiplierNumber = 0;        // amount a bonus adds
  int mulplicationValue = 0;       // factor a bonus multiplies by (with IsMultiply)
  float valuemultiplierfloat = 0;  // factor of a "2X" gate
  bool IsMultiply = false;         // the bonus multiplies instead of adding

  static void reflect(engine::TypeBuilder<MuliplicationValue>& b) {
    b.field("MultiplierNumber", &MuliplicationValue::MultiplierNumber)
        .field("mulplicationValue", &MuliplicationValue::mulplicationValue)
        .field("valuemultiplierfloat", &MuliplicationValue::valuemultiplierfloat)
        .field("IsMultiply", &MuliplicationValue::IsMultiply)
        .check("valuemultiplierfloat", checkFactorLabels);
  }
};

// On a finish obstacle: the number needed to smash it.
class CompleteObstacleValue : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CompleteObstacleValue";

  int value = 0;
  engine::Ref<engine::Text> Label;  // shows the value, written when the block first runs

  void start() override;

  static void reflect(engine::TypeBuilder<CompleteObstacleValue>& b) {
    b.field("value", &CompleteObstacleValue::value)
        .field("Label", &CompleteObstacleValue::Label)
        .check("value", checkFinishLabel);
  }
};

// On a long-jump pad: its presence makes the jump high; Height is kept for the level data only.
class JumpValue : public engine::Component {
 public:
  static constexpr const char* kTypeName = "JumpValue";

  float Height = 0;

  static void reflect(engine::TypeBuilder<JumpValue>& b) { b.field("Height", &JumpValue::Height); }
};

// A marker the level data places; nothing reads it.
class multiplier : public engine::Component {
 public:
  static constexpr const char* kTypeName = "multiplier";
};

}  // namespace track
