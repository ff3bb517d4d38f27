#include "game/manager/level_choice.h"

namespace game {

std::string levelLabel(int currentLevel) {
  if (currentLevel <= 8) return "LEVEL 0" + std::to_string(currentLevel + 1);
  return "LEVEL " + std::to_string(currentLevel + 1);
}

std::string testLevelLabel(int levelNo) { return "LEVEL 0" + std::to_string(levelNo + 1); }

int levelObjectIndex(int currentLevel) {
  int i = currentLevel % kLevelPeriod;
  return i < 0 ? i + kLevelPeriod : i;
}

}  // namespace game
