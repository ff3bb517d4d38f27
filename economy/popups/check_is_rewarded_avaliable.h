#pragma once
// Keeps the button on its object usable only while the player can pay for it or a rewarded
// video is ready; checked every physics step while the ad façade exists.
#include "engine/engine.h"

namespace economy {

class CheckIsRewardedAvaliable : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CheckIsRewardedAvaliable";

  bool IsIncome = false;  // the income upgrade: its price or a video
  bool IsCash = false;    // the starting-number upgrade: its price or a video
  bool Other = false;     // a video only

  void fixedUpdate() override;

  static void reflect(engine::TypeBuilder<CheckIsRewardedAvaliable>& b);
};

// The rule itself: whether the button is usable, given the coins, the two upgrade prices and
// whether a video is ready; `current` when no rule applies.
struct ButtonGuardInput {
  bool IsIncome, IsCash, Other;
  int cash, incomePrice, numberPrice;
  bool videoReady;
};
bool buttonUsable(const ButtonGuardInput& in, bool current);

}  // namespace economy
