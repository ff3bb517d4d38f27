/*
 * Turns a stored 0-based level count into labels, a 1-based number and the index of the level
 * object that plays.
 */
#include "game/manager/level_choice.h"

#include "engine/saturating_int.h"

namespace game {

std::string levelLabel(int currentLevel) {
  if (currentLevel <= 8) return "LEVEL 0" + std::to_string(levelNumber(currentLevel));
  return "LEVEL " + std::to_string(levelNumber(currentLevel));
}

std::string testLevelLabel(int levelNo) { return "LEVEL 0" + std::to_string(levelNumber(levelNo)); }

int levelNumber(int levelNo) { return engine::saturatingAdd(levelNo, 1); }

int levelObjectIndex(int currentLevel) {
  // C++ remainders keep the dividend's sign: 25 gives 1, but -1 gives -1 and needs the shift to
  // 23.
  int i = currentLevel % kLevelPeriod;
  return i < 0 ? i + kLevelPeriod : i;
}

int loadedLevelIndex(const std::vector<bool>& loaded, int index) {
  const int n = static_cast<int>(loaded.size());
  if (index < 0 || index >= n) return index;
  for (int step = 0; step < n; ++step) {
    int i = (index + step) % n;
    if (loaded[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

}  // namespace game
