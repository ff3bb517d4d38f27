#pragma once
// Services a world carries for the layers above the engine (platform stand-ins and the like),
// found by type, so no layer needs a global.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class ServiceSet {
 public:
  template <class T>
  T& set(std::shared_ptr<T> s) {
    T& ref = *s;
    items_[typeid(T)] = std::move(s);
    return ref;
  }
  template <class T>
  T* find() const {
    auto it = items_.find(typeid(T));
    return it == items_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The one T of this set, made with its default values on first use.
  template <class T>
  T& obtain() {
    if (T* found = find<T>()) return *found;
    return set(std::make_shared<T>());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace engine
