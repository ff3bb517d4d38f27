/*
 * Picks one of the panel's completion screens when the component starts and points the game
 * manager at it. The level number goes through screenFor to give an index, the screens are toggled
 * to match, and the manager's two references are then rebound from the components found on the
 * chosen object.
 */
#include "economy/reward/reward_screen_choice.h"

#include "economy/reward/complete_pannel_reward.h"
#include "economy/reward/horizontal_spiner.h"
#include "game/manager/game_manager.h"

namespace economy {

// The double modulo keeps the slot non-negative: with a pattern of three, level 4 gives slot 1 and
// level -1 gives slot 2. A pattern entry that names no existing screen falls back to screen 0.
int RewardScreenChoice::screenFor(int levelNo) const {
  const int n = static_cast<int>(screens.size());
  if (n == 0) return -1;
  if (pattern.empty()) return 0;
  const int p = static_cast<int>(pattern.size());
  const int slot = ((levelNo % p) + p) % p;
  const int screen = pattern[static_cast<size_t>(slot)];
  return screen >= 0 && screen < n ? screen : 0;
}

void RewardScreenChoice::start() {
  auto& gm = game::GameManager::Instance(world());
  const int chosen = screenFor(gm ? gm->LevelNo : 0);
  if (chosen < 0) return;
  for (size_t i = 0; i < screens.size(); ++i)
    if (screens[i]) screens[i]->setActive(static_cast<int>(i) == chosen);
  if (static_cast<int>(screens.size()) > chosen && !screens[static_cast<size_t>(chosen)]) {
    world().log().error("RewardScreenChoice: screen " + std::to_string(chosen) + " is not in the scene");
    return;
  }
  if (!gm) return;
  engine::GameObject& screen = *screens[static_cast<size_t>(chosen)];
  // A reference whose component is absent from the chosen screen is emptied, so the manager does
  // not keep pointing at a screen that was just switched off.
  gm->completePannelReward = screen.getComponent<CompletePannelReward>() ? engine::Ref<engine::GameObject>(&screen)
                                                                         : engine::Ref<engine::GameObject>();
  gm->horizontalSpiner = screen.getComponent<horizontalSpiner>() ? engine::Ref<engine::GameObject>(&screen)
                                                                 : engine::Ref<engine::GameObject>();
}

void RewardScreenChoice::reflect(engine::TypeBuilder<RewardScreenChoice>& b) {
  b.field("screens", &RewardScreenChoice::screens).field("pattern", &RewardScreenChoice::pattern);
}

}  // namespace economy
