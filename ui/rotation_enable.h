#pragma once
// A half-turn about y when shown: with `loop`, half a turn on from where it is, again every
// 5 s; without, it appears turned side-on and swings to face front after `startdelay` seconds.
#include "engine/engine.h"

namespace ui {

class rotationEnable : public engine::Component {
 public:
  static constexpr const char* kTypeName = "rotationEnable";

  float startdelay = 0;
  bool loop = false;

  void onEnable() override;
  void rotate();

  static void reflect(engine::TypeBuilder<rotationEnable>& b);
};

}  // namespace ui
