#pragma once
// What a button click or a slider change calls. Scene data binds named operations:
//   "onClick": {"target": "Canvas/Menu", "component": "GameManager", "op": "OnClickMenuBtn", "arg": 2}
// or an array of such calls. "target" is an object path like any reference (the sender's own
// object when left out); "component" picks the component by type (when left out, the first
// component on the target that has the operation); "arg" is passed to the operation (when left
// out, a value event passes its value, a click passes nothing). The component "GameObject" with
// the operation "SetActive" switches the target object on or off.
// Code adds listeners at run time; copies of an object keep the bound calls, not the listeners.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ref_codec.h"

namespace engine {

class Component;

struct UiCall {
  Ref<GameObject> target;
  bool targetNamed = false;  // a target that has gone is an error, not the sender's object
  std::string component;
  std::string op;
  nlohmann::json arg;
};

// Runs one bound call on behalf of sender; failures are logged and do not stop the caller.
void runUiCall(Component& sender, const char* eventName, const UiCall& call, const nlohmann::json& value);

template <class... A>
struct UiEventOf {
  std::vector<UiCall> calls;
  std::vector<std::function<void(A...)>> listeners;

  void addListener(std::function<void(A...)> f) { listeners.push_back(std::move(f)); }
  void removeAllListeners() { listeners.clear(); }
};

using UiEvent = UiEventOf<>;
using UiValueEvent = UiEventOf<float>;

// Reports each bound call that names an operation nothing on its target has (run once the
// references of a load are resolved).
void checkUiCalls(const Component& sender, const std::vector<UiCall>& calls,
                  const std::function<void(const std::string&)>& report);

// Bound calls first, then listeners, each guarded; listeners added meanwhile wait for the next time.
void invokeUiEvent(Component& sender, const char* eventName, UiEvent& event);
void invokeUiEvent(Component& sender, const char* eventName, UiValueEvent& event, float value);

template <>
struct Codec<UiCall> : CodecBase<UiCall> {
  static nlohmann::json save(const UiCall& c);
  static void load(UiCall& c, const nlohmann::json& j, LoadContext& ctx);
  static void copy(UiCall& d, const UiCall& s, const CloneMap& m);
};

template <class... A>
struct Codec<UiEventOf<A...>> {
  static nlohmann::json save(const UiEventOf<A...>& e) { return Codec<std::vector<UiCall>>::save(e.calls); }
  static void load(UiEventOf<A...>& e, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      e.calls.clear();
      return;
    }
    Codec<std::vector<UiCall>>::load(e.calls, j.is_object() ? nlohmann::json::array({j}) : j, ctx);
  }
  static void copy(UiEventOf<A...>& d, const UiEventOf<A...>& s, const CloneMap& m) {
    Codec<std::vector<UiCall>>::copy(d.calls, s.calls, m);
    d.listeners.clear();
  }
  static Object* target(const UiEventOf<A...>&) { return nullptr; }
  static void check(const UiEventOf<A...>& e, const Component& owner,
                    const std::function<void(const std::string&)>& report) {
    checkUiCalls(owner, e.calls, report);
  }
};

}  // namespace engine
