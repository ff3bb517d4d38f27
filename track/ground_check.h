#pragma once
// Two probes cast straight down every frame; the object counts as grounded when both hit.
#include <cstdint>

#include "engine/engine.h"

namespace track {

class GroundCheck : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GroundCheck";

  // Whether the last probe found ground, kept for the launch by the world.
  struct Session {
    bool isGrounded = false;
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  float groundCheckDistance = 0.1f;
  int groundLayer = ~0;  // a mask of physics layers
  engine::Ref<engine::GameObject> rayobj1, rayobj2;

  void update() override;

  static void reflect(engine::TypeBuilder<GroundCheck>& b) {
    b.field("groundCheckDistance", &GroundCheck::groundCheckDistance)
        .field("groundLayer", &GroundCheck::groundLayer)
        .field("rayobj1", &GroundCheck::rayobj1)
        .field("rayobj2", &GroundCheck::rayobj2);
  }

 private:
  bool probe(const engine::Ref<engine::GameObject>& from) const;
};

}  // namespace track
