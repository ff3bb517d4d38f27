#pragma once
// Shows a turning pointer on the interface, which draws its rectangles unrotated: the pointer's
// child dots are laid out along the direction its own rotation about z points (0 = up, turning
// anticlockwise as the angle grows), evenly from innerRadius to outerRadius.
#include "engine/engine.h"

namespace economy {

class DialPointer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DialPointer";

  float innerRadius = 0;
  float outerRadius = 200;

  void lateUpdate() override;

  static void reflect(engine::TypeBuilder<DialPointer>& b);
};

}  // namespace economy
