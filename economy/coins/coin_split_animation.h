#pragma once
// The coin ring: figures circling their recorded places in the horizontal plane. Each frame's
// place is worked out from the recorded one, so the small rise of the second pass never adds up.
#include <vector>

#include "engine/engine.h"

namespace economy {

class CoinSplitAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CoinSplitAnimation";

  std::vector<engine::Ref<engine::GameObject>> diamonds;
  float circleRadius = 5;
  float rotationSpeed = 30;  // degrees per second
  float upwardSpeed = 2;     // units per second along each figure's up axis
  std::vector<engine::Vec3> originalPositions;
  float timeElapsed = 0;

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<CoinSplitAnimation>& b);
};

}  // namespace economy
