#include "economy/register_economy_types.h"

#include "engine/type_registry.h"

namespace economy {

void registerEconomyTypes(engine::TypeRegistry& types) {
  (void)types;
}

}  // namespace economy
