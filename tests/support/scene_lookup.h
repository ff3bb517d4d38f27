#pragma once
// Finding objects and components of a loaded scene by path in tests: a missing one throws with
// the path, so a broken fixture fails with a message instead of a crash.
#include <stdexcept>
#include <string>

#include "engine/engine.h"

namespace test {

inline engine::GameObject& objectAt(engine::World& world, const std::string& path) {
  engine::GameObject* go = world.find(path);
  if (!go) throw std::runtime_error("no object " + path);
  return *go;
}

template <class T>
T& componentAt(engine::World& world, const std::string& path) {
  T* c = objectAt(world, path).getComponent<T>();
  if (!c) throw std::runtime_error("no component on " + path);
  return *c;
}

}  // namespace test
