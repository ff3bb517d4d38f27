#pragma once
// A cutter blade's endless back-and-forth travel, starting 1 second after the blade is created.
#include "engine/engine.h"

namespace track {

class CutterAnim : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CutterAnim";
  static constexpr double kStartDelay = 1;
  static constexpr float kShortTravelSeconds = 1.5f;

  engine::Vec3 max_pos;      // local end of a short blade's travel
  engine::Vec3 max_posLong;  // local end of a long blade's travel
  bool IsLongCutter = false;
  float Time = 1;  // seconds of one travel of a long blade

  void awake() override { invoke("StartAnim", kStartDelay); }
  void StartAnim();

  static void reflect(engine::TypeBuilder<CutterAnim>& b);
};

}  // namespace track
