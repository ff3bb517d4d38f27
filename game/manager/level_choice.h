#pragma once
// Which level object a level number plays, and how the menu labels it.
#include <string>
#include <vector>

namespace game {

// The level objects repeat after this many levels; the level number keeps counting.
inline constexpr int kLevelPeriod = 24;

// "LEVEL 01" .. "LEVEL 09", then "LEVEL 10", "LEVEL 11", ... for 0-based level counts.
std::string levelLabel(int currentLevel);
// Test mode always writes the 0: "LEVEL 0" + (levelNo + 1).
std::string testLevelLabel(int levelNo);
// The 1-based level number of a 0-based level index, as labels and event names show it; the
// last level count stays the largest int.
int levelNumber(int levelNo);
// Index into the level objects for a 0-based level count (never negative).
int levelObjectIndex(int currentLevel);
// The level object that plays for `index` when some failed to load (`loaded[i]` false): the
// index itself when it loaded, else the next loaded one in build order, wrapping; -1 when none
// did. Indexes outside the list are kept as they are.
int loadedLevelIndex(const std::vector<bool>& loaded, int index);

}  // namespace game
