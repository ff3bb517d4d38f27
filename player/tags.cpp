/*
 * Feeds each name in kAll to the registry's tag set.
 */
#include "player/tags.h"

#include "engine/type_registry.h"

namespace track::tags {

void registerTags(engine::TypeRegistry& types) {
  for (const char* t : kAll) types.tags().add(t);
}

}  // namespace track::tags
