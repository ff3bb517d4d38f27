#pragma once
// A crowd's head count in the world: on a Text object under a crowd's root (a PlayerCrowd or an
// EnemyCreator), it shows how many figures the crowd still has, floating `height` above the
// middle of its figures while they are out, and nothing before they come out or once none is
// left standing. `side` shifts it across the track, so the two counts of a clash, whose middles
// meet when the crowds do, stay apart.
#include "engine/engine.h"

namespace crowds {

class CrowdCounter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CrowdCounter";

  float height = 2;
  float side = 0;

  void lateUpdate() override;

  static void reflect(engine::TypeBuilder<CrowdCounter>& b);
};

}  // namespace crowds
