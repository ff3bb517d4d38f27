#pragma once
// Sits on each level object: the level's speed, its collectable numbers and their colours, the
// finish point, the sky, and the five-second magnet.
#include <vector>

#include "engine/engine.h"
#include "game/level/digit_assets.h"

namespace player {
class NumberValue;
}

namespace game {

class LevelManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LevelManager";
  static constexpr float kMagnetSeconds = 5;
  static constexpr float kPickUpRadius = 7;

  static constexpr engine::InstanceSlot<LevelManager> Instance{};

  game::Material red, Blue;
  std::vector<engine::Ref<player::NumberValue>> allNumbers;
  engine::Ref<player::NumberValue> player;
  engine::Ref<engine::GameObject> LastPos;
  float SkinFillValue = 0;
  float Playerspeed = 5;
  // The height the finish drift pulls the number to before level 10: the top of the level's
  // finish ground.
  static constexpr float kDefaultFinishHeight = -7.9f;
  float finishHeight = kDefaultFinishHeight;
  // Every run ends: a run still going after this much game time since the start tap is reported
  // and the level reloads, and a number that falls below this height fails as a fall-off zone
  // would have it.
  float runSecondsLimit = 600;
  float fallOffDepth = -40;
  bool IsMagnet = false;
  bool IsMagnetIsMagnetCollect = false;
  game::Material newSkyboxMaterial;
  // Figures and gates whose numerals follow the numeral style.
  std::vector<engine::Ref<engine::GameObject>> AllNOnPlayerMesh;
  std::vector<engine::Ref<engine::GameObject>> gateControllers;

  void awake() override;
  void start() override;
  void update() override;

  // The number operations and the reflection are defined in player/level_numbers.cpp.
  void UpdateNumberMaterials();
  void AddSphereCollider();
  void MagnetDisAble();

  static void reflect(engine::TypeBuilder<LevelManager>& b);
};

// The sky the scene shows; the level that runs sets it.
struct SceneSky {
  game::Material material;
};

// Makes `sky` the scene's sky: recorded for the scene and drawn through the atmosphere on
// `holder` (its own, with its horizon and fog, or one made there for the sky alone).
void showSceneSky(engine::GameObject& holder, const game::Material& sky);

}  // namespace game
