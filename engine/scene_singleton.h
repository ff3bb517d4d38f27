#pragma once
// A scene's central components register themselves in a handle of their own type that their
// world keeps, so two worlds side by side never see each other's.
#include "engine/ref.h"
#include "engine/world.h"

namespace engine {

// Names a world's handle for T: `T::Instance(world)` reads and writes it. The handle lives in
// the world's service set, which outlives scene loads, and a new world starts with it empty.
template <class T>
struct InstanceSlot {
  Ref<T>& operator()(World& world) const { return world.services().template obtain<Held>().ref; }

 private:
  struct Held {
    Ref<T> ref;
  };
};

// Registers `self` in `slot` while none is registered or the registered one was destroyed (its
// handle then reads empty, so a destroyed instance needs no separate clearing). Returns whether
// `self` is the registered one, for types whose duplicates must go.
template <class T, class U>
bool claimInstance(Ref<T>& slot, U* self) {
  if (!slot) slot = Ref<T>(static_cast<T*>(self));
  return slot.get() == static_cast<T*>(self);
}

}  // namespace engine
