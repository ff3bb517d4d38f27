#pragma once
// A navigation agent without a navigation mesh: it walks its object straight toward the
// destination at its speed each frame and stops on arrival.
#include "engine/engine.h"

namespace engine {

class NavAgent : public Component {
 public:
  static constexpr const char* kTypeName = "NavMeshAgent";

  float speed = 3.5f;          // units per second
  float stoppingDistance = 0;  // arrived within this distance of the destination

  void setDestination(Vec3 d) {
    destination_ = d;
    hasPath_ = true;
  }
  Vec3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  void stop() { hasPath_ = false; }

  void update() override;

  static void reflect(TypeBuilder<NavAgent>& b);

 private:
  Vec3 destination_;
  bool hasPath_ = false;
};

void registerNavTypes(TypeRegistry& types);

}  // namespace engine
