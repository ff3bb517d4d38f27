#pragma once
// How the game writes a float for the player: the shortest form with at most 7 significant
// digits, so 1.0 reads "1" and an accumulated 1.3000001 reads "1.3".
#include <string>

namespace player {
std::string floatText(float v);
// The income multiplier label: "x" and the income; a whole 1 reads "x1.0".
std::string incomeText(float income);
}  // namespace player
