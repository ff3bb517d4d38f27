#pragma once
// The stair ending: each step (`Colliding`) bounces the number on to the next step while the next
// step's value is below the number, and ends the climb on the first one it cannot take; the
// flight of steps (`MoveIt`) moves forward under it meanwhile.
#include <string>

#include "engine/engine.h"

namespace track {

class Colliding : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Colliding";
  // The layer of the number's body.
  static constexpr int kNumberLayer = 11;
  static constexpr float kBounceAcceleration = 400;
  static constexpr float kClimbMass = 500;

  bool once = true;
  std::string Hitmusic;
  int value = 0;      // the step's own value; nothing reads it
  int NextValue = 0;  // the number climbs on while this is below it

  bool collided() const { return IsCollided; }

  void onCollisionStay(const engine::Collision& c) override;
  void onCollisionEnter(const engine::Collision& c) override { onCollisionStay(c); }

  static void reflect(engine::TypeBuilder<Colliding>& b);

 private:
  bool IsCollided = false;
};

class MoveIt : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveIt";

  float moveSpeed = 5;

  void update() override;

  static void reflect(engine::TypeBuilder<MoveIt>& b) { b.field("moveSpeed", &MoveIt::moveSpeed); }
};

}  // namespace track
