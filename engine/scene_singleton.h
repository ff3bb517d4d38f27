#pragma once
// A scene's central components register themselves in a static handle of their own type.
#include "engine/ref.h"

namespace engine {

// Registers `self` in `slot` while none is registered or the registered one was destroyed (its
// handle then reads empty, so a destroyed instance needs no separate clearing). Returns whether
// `self` is the registered one, for types whose duplicates must go.
template <class T, class U>
bool claimInstance(Ref<T>& slot, U* self) {
  if (!slot) slot = Ref<T>(static_cast<T*>(self));
  return slot.get() == static_cast<T*>(self);
}

}  // namespace engine
