#pragma once
// Copies made during play (crowd figures and the like) share one budget per world with what the
// loads made: the objects alive in the loaded scenes stay within `SpawnBudget::objects`, the same
// figure a single load may create. A count from data past it (a crowd of a billion figures) makes
// what fits, says so once on the console, and the game goes on with that.
#include <cstddef>
#include <string>

namespace engine {

class GameObject;
class World;

struct SpawnBudget {
  size_t objects = 100000;
  bool reported = false;
};

// How many of `wanted` copies of `original` (each as many objects as its tree) fit in the
// world's budget now; `who` names the asker in the one console line when they do not all fit.
int spawnAllowance(World& world, const GameObject& original, int wanted, const std::string& who);

}  // namespace engine
