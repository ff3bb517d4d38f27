#pragma once
// The coin pile of a reward screen: its coin images pop up, fly to the counter and shrink away,
// while the pile's own running total ("CountDollar") grows by a fixed amount per play. The
// counter shows the player's coins ("TotalCash").
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace economy {

class coinReward : public engine::Component {
 public:
  static constexpr const char* kTypeName = "coinReward";
  static constexpr int kAmountPerPlay = 50;

  void start() override { CountCoins(); }
  // A screen closed before the count came still counts its pile, once.
  void onDisable() override;

  static void reflect(engine::TypeBuilder<coinReward>& b);

 private:
  void CountCoins();
  engine::Routine CountDollars();
  void count();
  void showCoins();

  engine::Ref<engine::GameObject> pileOfCoins;  // its children are the coin images
  engine::Ref<engine::Text> counter;
  // Where the coins fly to, in the pile's anchored units: the counter's place on this layout.
  engine::Vec2 counterPosition{325, 1582};
  enum class Count { NotStarted, Waiting, Done } count_ = Count::NotStarted;
};

}  // namespace economy
