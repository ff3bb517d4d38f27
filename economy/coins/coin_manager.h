#pragma once
// The coin stream of a reward screen: copies of a coin fly one after another from a start object
// to the coin counter's icon, each in a straight line, and vanish on arrival.
#include "engine/engine.h"

namespace economy {

class CoinManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CoinManager";

  engine::Ref<engine::GameObject> coinPrefab;      // its parent holds every copy
  engine::Ref<engine::GameObject> StartPos;        // where each flight starts
  engine::Ref<engine::GameObject> targetPosition;  // where each flight ends
  int numberOfCoins = 10;
  float animationDuration = 1;  // the spawning window and each coin's flight time

  void onEnable() override { PlayAnim(); }
  // Plays the stream again; runs may overlap, each with its own coins.
  void PlayAnim();

  static void reflect(engine::TypeBuilder<CoinManager>& b);

 private:
  engine::Routine SpawnCoins();
  engine::Routine MoveCoin(engine::Ref<engine::GameObject> coin, engine::Vec3 target);
};

}  // namespace economy
