#pragma once
// The platform records a world carries, made on first use so a bare world (a test) works too.
#include <memory>

#include "engine/world.h"

namespace services {

template <class T>
T& serviceOf(engine::World& world) {
  if (T* found = world.services().find<T>()) return *found;
  return world.services().set(std::make_shared<T>());
}

}  // namespace services
