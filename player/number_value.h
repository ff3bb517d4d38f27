#pragma once
// The plain integer the contact rules compare, on the player and on every loose collectable
// number; on a collectable it also runs the magnet pull toward the player.
#include <vector>

#include "engine/engine.h"
#include "engine/mesh/mesh_renderer.h"

namespace player {

class NumberValue : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NumberValue";
  // How far a collectable hit from the back moves toward the player per second.
  static constexpr float kBackPullSpeed = 50;
  // How far any other pulled collectable may move in one frame.
  static constexpr float kFrontPullStep = 700;

  // The first one created in the scene: the player's, since levels start inactive.
  static constexpr engine::InstanceSlot<NumberValue> Instacne{};

  int Value = 0;
  engine::Ref<NumberValue> Player;
  std::vector<engine::Ref<engine::MeshRenderer>> Mesh;
  bool IsMagnetActive = false;
  bool isCollidingFromBack = false;
  bool IsPlayer = false;

  void awake() override;
  void start() override;
  void update() override;

  // Red and solid when the player's value is below this one, else blue and a trigger.
  void colourAgainstPlayer();

  static void reflect(engine::TypeBuilder<NumberValue>& b);
};

}  // namespace player
