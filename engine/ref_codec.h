#pragma once
// References in scene data are object paths: "Canvas/Bar" from the scene root, "./Digits/0"
// from the root of the template copy the field belongs to, "prefab:Name" for a template asset.
#include "engine/codec.h"
#include "engine/game_object.h"

namespace engine {

nlohmann::json dumpReference(const Object* target);

template <class T>
struct Codec<Ref<T>> {
  static nlohmann::json save(const Ref<T>& r) { return dumpReference(r.get()); }
  static void load(Ref<T>& r, const nlohmann::json& j, LoadContext& ctx) {
    r.reset();
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected an object path, got " + j.dump());
    if (!ctx.resolve) throw FieldError("object references cannot be set here");
    std::string path = j.get<std::string>();
    // The resolver is taken now: the loader points it at each object's own template root.
    auto resolve = ctx.resolve;
    auto report = ctx.report;
    auto leftOut = ctx.leftOut;
    ctx.defer([&r, path, resolve, report, leftOut] {
      GameObject* go = resolve(path);
      if (!go) {
        if (report && !(leftOut && leftOut(path))) report("no object at \"" + path + "\"");
        return;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        r = go;
      } else {
        T* comp = go->getComponent<T>();
        if (!comp && report) report("object \"" + path + "\" has no component of the field's type");
        r = comp;
      }
    });
  }
  static void copy(Ref<T>& d, const Ref<T>& s, const CloneMap& m) {
    T* src = s.get();
    if (!src) {
      d.reset();
      return;
    }
    const GameObject* srcObj;
    if constexpr (std::is_same_v<T, GameObject>)
      srcObj = src;
    else
      srcObj = &src->gameObject();
    auto it = m.find(srcObj);
    if (it == m.end()) {
      d = s;
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      d = it->second;
    } else {
      // The same component position among components of the same type on the copy.
      auto srcList = srcObj->template getComponents<T>();
      auto dstList = it->second->template getComponents<T>();
      size_t idx = 0;
      while (idx < srcList.size() && srcList[idx] != src) ++idx;
      d = idx < dstList.size() ? dstList[idx] : nullptr;
    }
  }
  static Object* target(const Ref<T>& r) { return r.get(); }
};

}  // namespace engine
