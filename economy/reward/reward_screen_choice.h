#pragma once
// Which level-complete screen a level shows. The screens are children of the completion panel;
// `pattern` gives, for the level index modulo its length, the index of the screen in `screens`.
// The chosen one is switched on and the others off, and the game manager's references to the
// needle and slider screens are bound to it (the reward of a claimed video goes to the needle
// screen when the manager names one, else to the wheel).
#include <vector>

#include "engine/engine.h"

namespace economy {

class RewardScreenChoice : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RewardScreenChoice";

  std::vector<engine::Ref<engine::GameObject>> screens;
  std::vector<int> pattern;

  void start() override;
  // The screen shown after completing the level with index `levelNo`, or -1 without screens.
  int screenFor(int levelNo) const;

  static void reflect(engine::TypeBuilder<RewardScreenChoice>& b);
};

}  // namespace economy
