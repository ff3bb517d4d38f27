#pragma once
// Bases of the long-lived managers: one registered instance per concrete type.
#include "engine/engine.h"

namespace game {

// Found or made on demand; survives scene loads; a second one destroys its own object.
template <class T>
class GenericSingletonClass : public engine::Component {
 public:
  static constexpr engine::InstanceSlot<T> instance{};

  static T* Instance(engine::World& world) {
    engine::Ref<T>& handle = instance(world);
    if (!handle) {
      T* found = world.findObjectOfType<T>();
      if (!found) {
        engine::GameObject* go = world.createObject(world.types().template require<T>().name);
        found = go->addComponent<T>();
      }
      handle = found;
    }
    return handle.get();
  }

  void awake() override {
    world().dontDestroyOnLoad(gameObject());
    // Registered already, even if by this very component through Instance before it was
    // created: the object goes, and the next Instance call finds or makes another.
    if (instance(world())) {
      world().destroy(&gameObject());
      return;
    }
    engine::claimInstance(instance(world()), static_cast<T*>(this));
  }
};

// Found on demand among the loaded scenes (possibly none); nothing is made or kept alive.
template <class T>
class Singleton : public engine::Component {
 public:
  static constexpr engine::InstanceSlot<T> instance{};

  static T* Instance(engine::World& world) {
    engine::Ref<T>& handle = instance(world);
    if (!handle) handle = world.findObjectOfType<T>();
    return handle.get();
  }
};

}  // namespace game
