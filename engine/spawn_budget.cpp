/*
 * Works out how many copies still fit by counting the objects in the loaded scenes and dividing
 * what is left of the budget by the size of one copy's tree.
 */
#include "engine/spawn_budget.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

namespace {

size_t treeSize(const GameObject& go) {
  size_t n = 1;
  const Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) n += treeSize(t.child(i)->gameObject());
  return n;
}

}  // namespace

int spawnAllowance(World& world, const GameObject& original, int wanted, const std::string& who) {
  if (wanted <= 0) return 0;
  SpawnBudget& budget = world.services().obtain<SpawnBudget>();
  size_t alive = 0;
  for (Scene* s : world.loadedScenes()) alive += s->objects().size();
  const size_t each = treeSize(original);
  // The comparison comes first because the subtraction is unsigned and would wrap once the count
  // is past the budget. With 99990 of 100000 alive and a tree of 4, room is 10 / 4 = 2.
  const size_t room = alive < budget.objects ? (budget.objects - alive) / each : 0;
  if (static_cast<size_t>(wanted) <= room) return wanted;
  if (!budget.reported) {
    budget.reported = true;
    world.log().error(who + ": " + std::to_string(wanted) + " copies of \"" + original.name +
                      "\" would pass the budget of " + std::to_string(budget.objects) + " objects alive; made " +
                      std::to_string(room));
  }
  return static_cast<int>(room);
}

}  // namespace engine
