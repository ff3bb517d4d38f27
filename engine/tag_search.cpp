/*
 * Walks the loaded scenes object by object and returns the first live match, as a non-owning
 * pointer.
 */
#include "engine/tag_search.h"

#include "engine/world.h"

namespace engine {

GameObject* findWithTag(const World& world, const std::string& tag) {
  for (Scene* s : world.loadedScenes())
    for (auto& go : s->objects())
      if (!go->destroyPending() && go->tag == tag && go->activeInHierarchy()) return go.get();
  return nullptr;
}

}  // namespace engine
