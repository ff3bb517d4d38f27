#pragma once
// Keepers of a position: one holds its local height at 0, one pulls its children back inside a
// collider's box after everything else has moved them.
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace scenery {

class setlocalpos : public engine::Component {
 public:
  static constexpr const char* kTypeName = "setlocalpos";

  bool IsTrigger = false;  // not read
  int groundLayer = 0;     // not read

  void update() override;
  static void reflect(engine::TypeBuilder<setlocalpos>& b) {
    b.field("IsTrigger", &setlocalpos::IsTrigger).field("groundLayer", &setlocalpos::groundLayer);
  }
};

class ScaleDependentCollider : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ScaleDependentCollider";

  engine::Ref<engine::Collider> parentCollider;

  void lateUpdate() override;
  static void reflect(engine::TypeBuilder<ScaleDependentCollider>& b) {
    b.field("parentCollider", &ScaleDependentCollider::parentCollider);
  }
};

}  // namespace scenery
