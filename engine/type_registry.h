#pragma once
// The per-world table of component types by name and by C++ type.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/component.h"
#include "engine/known_tags.h"
#include "engine/reflection.h"

namespace engine {

std::string demangledTypeName(const std::type_info& t);

template <class T>
concept Reflected = requires(TypeBuilder<T>& b) {
  T::reflect(b);
};
template <class T>
concept NamedType = requires {
  T::kTypeName;
};

class TypeRegistry {
 public:
  // Registers T (its fields and operations come from T::reflect when it has one).
  template <class T>
  TypeInfo& add(const std::string& name = {}) {
    auto found = byType_.find(typeid(T));
    if (found != byType_.end()) return *found->second;
    auto info = std::make_unique<TypeInfo>();
    if (!name.empty())
      info->name = name;
    else if constexpr (NamedType<T>)
      info->name = T::kTypeName;
    else
      info->name = demangledTypeName(typeid(T));
    info->type = typeid(T);
    // A hook's address has the base's class type exactly when no class from T up declares it.
    info->hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    info->hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info->hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    info->hasContactHooks = !std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)> ||
                            !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)> ||
                            !std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)> ||
                            !std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(const Collision&)> ||
                            !std::is_same_v<decltype(&T::onCollisionStay), void (Component::*)(const Collision&)> ||
                            !std::is_same_v<decltype(&T::onCollisionExit), void (Component::*)(const Collision&)>;
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (Reflected<T>) {
      TypeBuilder<T> b(*info);
      T::reflect(b);
    }
    TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    byType_[typeid(T)] = &ref;
    owned_.push_back(std::move(info));
    return ref;
  }
  template <class T>
  const TypeInfo& require() {
    auto found = byType_.find(typeid(T));
    return found != byType_.end() ? *found->second : add<T>();
  }
  const TypeInfo* find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const TypeInfo* find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
  }
  const std::map<std::string, TypeInfo*>& all() const { return byName_; }
  // The tags scene data may use; the game adds its own beside its types.
  KnownTags& tags() { return tags_; }
  const KnownTags& tags() const { return tags_; }

 private:
  KnownTags tags_;
  std::vector<std::unique_ptr<TypeInfo>> owned_;
  std::map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// A base's fields and operations appear in a derived type's table; call first in reflect().
template <class Base, class T>
void inherit(TypeBuilder<T>& b) {
  static_assert(std::is_base_of_v<Base, T>);
  if constexpr (Reflected<Base>) {
    TypeInfo tmp;
    TypeBuilder<Base> bb(tmp);
    Base::reflect(bb);
    for (auto& f : tmp.fields) b.info().fields.push_back(f);
    for (auto& o : tmp.operations) b.info().operations.push_back(o);
    if (!b.info().dumpAs) b.info().dumpAs = tmp.dumpAs;
  }
}

}  // namespace engine
