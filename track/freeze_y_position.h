#pragma once
// Keeps its object at the height it had when it first ran; x and z move freely.
#include "engine/engine.h"

namespace track {

class FreezeYPosition : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FreezeYPosition";

  void start() override { startPosition_ = transform().position(); }
  void update() override {
    engine::Vec3 p = transform().position();
    p.y = startPosition_.y;
    transform().setPosition(p);
  }

 private:
  engine::Vec3 startPosition_;
};

}  // namespace track
