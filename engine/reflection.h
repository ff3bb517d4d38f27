#pragma once
// One table per component type: fields (for loading scene data, copying templates and dumping
// state) and operations (for buttons, animation events, delayed calls and scenarios).
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/codec.h"

namespace engine {

class Component;
class GameObject;

struct FieldInfo {
  std::string name;
  std::function<nlohmann::json(const Component&)> get;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> set;
  std::function<void(Component& dst, const Component& src, const CloneMap&)> copy;
  // For reference fields: the object or component the field names now (nullptr when empty).
  std::function<Object*(const Component&)> target;
  // Checks run once the references of a load are resolved (a bound call naming an operation
  // that does not exist); null for most fields.
  std::function<void(const Component&, const std::function<void(const std::string&)>& report)> check;
  // For lists of references: the object or component at an index (nullptr when empty, out of
  // range, or not a list of references).
  std::function<Object*(const Component&, size_t)> elementTarget;
};

struct OperationInfo {
  std::string name;
  int arity = 0;
  std::function<nlohmann::json(Component&, const nlohmann::json& args)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // How a reference to this component reads in a dump (a text reads as its string); null means
  // the default of object name and active state.
  std::function<nlohmann::json(const Component&)> dumpAs;
  // Which per-frame hooks the type overrides; the world runs only those (a type registered
  // without its C++ class, e.g. in a test, counts as overriding all three).
  bool hasFixedUpdate = true;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
  // Whether it overrides any contact or trigger hook; physics tells only those (the same rule).
  bool hasContactHooks = true;

 private:
  mutable std::unordered_map<std::string, size_t> fieldIndex_;
  mutable size_t indexedFields_ = 0;

 public:
  // By name through an index made at the first look-up (and again if fields were added since):
  // loading a scene looks up every field it sets.
  const FieldInfo* field(const std::string& n) const {
    if (indexedFields_ != fields.size()) {
      fieldIndex_.clear();
      for (size_t i = 0; i < fields.size(); ++i) fieldIndex_.emplace(fields[i].name, i);
      indexedFields_ = fields.size();
    }
    auto it = fieldIndex_.find(n);
    return it == fieldIndex_.end() ? nullptr : &fields[it->second];
  }
  const OperationInfo* operation(const std::string& n) const {
    for (auto& o : operations)
      if (o.name == n) return &o;
    return nullptr;
  }
};

namespace detail {
inline const nlohmann::json& argAt(const nlohmann::json& args, size_t i, size_t arity) {
  static const nlohmann::json kNull;
  if (args.is_array() && !(arity == 1 && args.size() != 1)) return i < args.size() ? args[i] : kNull;
  return i == 0 ? args : kNull;
}
template <class M>
struct ElementTarget {
  static Object* at(const M&, size_t) { return nullptr; }
};
template <class E>
struct ElementTarget<std::vector<E>> {
  static Object* at(const std::vector<E>& v, size_t i) { return i < v.size() ? Codec<E>::target(v[i]) : nullptr; }
};
template <class A>
std::decay_t<A> argAs(const nlohmann::json& v) {
  using D = std::decay_t<A>;
  D out{};
  if (v.is_null()) return out;
  LoadContext ctx;
  Codec<D>::load(out, v, ctx);
  ctx.finish();
  return out;
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.get = [member](const Component& c) { return Codec<M>::save(static_cast<const T&>(c).*member); };
    f.set = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      Codec<M>::load(static_cast<T&>(c).*member, j, ctx);
    };
    f.copy = [member](Component& d, const Component& s, const CloneMap& m) {
      Codec<M>::copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, m);
    };
    f.target = [member](const Component& c) -> Object* { return Codec<M>::target(static_cast<const T&>(c).*member); };
    if constexpr (requires(const M& m, const Component& c, const std::function<void(const std::string&)>& r) {
                    Codec<M>::check(m, c, r);
                  })
      f.check = [member](const Component& c, const std::function<void(const std::string&)>& report) {
        Codec<M>::check(static_cast<const T&>(c).*member, c, report);
      };
    f.elementTarget = [member](const Component& c, size_t i) -> Object* {
      return detail::ElementTarget<M>::at(static_cast<const T&>(c).*member, i);
    };
    replace(std::move(f));
    return *this;
  }

  // A field read and written through accessors instead of a member.
  template <class V>
  TypeBuilder& property(const std::string& name, std::function<V(const T&)> getter, std::function<void(T&, V)> setter) {
    FieldInfo f;
    f.name = name;
    f.get = [getter](const Component& c) { return Codec<V>::save(getter(static_cast<const T&>(c))); };
    f.set = [setter](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      V v{};
      Codec<V>::load(v, j, ctx);
      setter(static_cast<T&>(c), v);
    };
    f.copy = [getter, setter](Component& d, const Component& s, const CloneMap&) {
      setter(static_cast<T&>(d), getter(static_cast<const T&>(s)));
    };
    f.target = [](const Component&) -> Object* { return nullptr; };
    f.elementTarget = [](const Component&, size_t) -> Object* { return nullptr; };
    replace(std::move(f));
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& op(const std::string& name, R (T::*fn)(A...)) {
    OperationInfo o;
    o.name = name;
    o.arity = sizeof...(A);
    o.call = [fn](Component& c, const nlohmann::json& args) -> nlohmann::json {
      return callWith(static_cast<T&>(c), fn, args, std::index_sequence_for<A...>{});
    };
    replaceOp(std::move(o));
    return *this;
  }

  // A check of a field's value run once a load's references are resolved; what it reports is
  // named with the file, the object and "Type.field". Adds to the field's own checks.
  TypeBuilder& check(const std::string& fieldName,
                     std::function<void(const T&, const std::function<void(const std::string&)>& report)> fn) {
    for (auto& f : info_.fields)
      if (f.name == fieldName) {
        auto before = f.check;
        f.check = [before, fn](const Component& c, const std::function<void(const std::string&)>& report) {
          if (before) before(c, report);
          fn(static_cast<const T&>(c), report);
        };
        return *this;
      }
    throw std::logic_error(info_.name + ": a check for the unknown field " + fieldName);
  }

  TypeBuilder& dumpAs(std::function<nlohmann::json(const T&)> f) {
    info_.dumpAs = [f](const Component& c) { return f(static_cast<const T&>(c)); };
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  template <class R, class... A, size_t... I>
  static nlohmann::json callWith(T& obj, R (T::*fn)(A...), const nlohmann::json& args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (obj.*fn)(detail::argAs<A>(detail::argAt(args, I, sizeof...(A)))...);
      return nullptr;
    } else {
      return Codec<std::decay_t<R>>::save((obj.*fn)(detail::argAs<A>(detail::argAt(args, I, sizeof...(A)))...));
    }
  }
  void replace(FieldInfo f) {
    for (auto& e : info_.fields)
      if (e.name == f.name) {
        e = std::move(f);
        return;
      }
    info_.fields.push_back(std::move(f));
  }
  void replaceOp(OperationInfo o) {
    for (auto& e : info_.operations)
      if (e.name == o.name) {
        e = std::move(o);
        return;
      }
    info_.operations.push_back(std::move(o));
  }
  TypeInfo& info_;
};

}  // namespace engine
