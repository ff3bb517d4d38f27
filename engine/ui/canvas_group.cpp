/*
 * Combines group settings by walking from an object, its own groups included, towards the root.
 * Both queries share forEachGroup: the interaction query stops at the nearest group that is off,
 * while the alpha query multiplies on to the end of the walk.
 */
#include "engine/ui/canvas_group.h"

#include "engine/engine.h"

namespace engine {

void CanvasGroup::reflect(TypeBuilder<CanvasGroup>& b) {
  b.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
      .op("SetAlpha", &CanvasGroup::setAlpha);
}

namespace {
// Visits the enabled groups from go upwards; stops when visit returns true or a group ignores its parents.
template <class F>
void forEachGroup(const GameObject& go, F&& visit) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    // Gathered over the whole object, so a second group beside one that ignores its parents still
    // counts.
    bool last = false;
    for (const CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk either.
      if (!g->enabled()) continue;
      if (visit(*g)) return;
      last = last || g->ignoreParentGroups;
    }
    if (last) return;
  }
}
}  // namespace

const CanvasGroup* groupStoppingInteraction(const GameObject& go) {
  const CanvasGroup* found = nullptr;
  forEachGroup(go, [&](const CanvasGroup& g) {
    if (!g.interactable) found = &g;
    return found != nullptr;
  });
  return found;
}

float groupAlpha(const GameObject& go) {
  float a = 1;
  forEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return false;
  });
  return a;
}

}  // namespace engine
