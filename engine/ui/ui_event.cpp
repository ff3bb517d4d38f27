/*
 * Reads bound calls from scene data, checks them, and runs them when a UI event fires. The loaded
 * calls wait in an event until invokeUiEvent passes each to runUiCall, which picks a target and a
 * receiver and calls the operation by name. Checking and running both ask callProblem, so load
 * reports and click errors follow the same rules. An event runs from copies of its lists and tests
 * the sender's life token before each entry, because any call may destroy the sender.
 */
#include "engine/ui/ui_event.h"

#include "engine/engine.h"
#include "engine/quoting.h"

namespace engine {

nlohmann::json Codec<UiCall>::save(const UiCall& c) {
  nlohmann::json j = {{"op", c.op}};
  // Left out when no target was named, so the saved call still means the sender's own object.
  if (c.targetNamed) j["target"] = c.target ? nlohmann::json(c.target->path()) : nlohmann::json(nullptr);
  if (!c.component.empty()) j["component"] = c.component;
  if (!c.arg.is_null()) j["arg"] = c.arg;
  return j;
}

void Codec<UiCall>::load(UiCall& c, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a call like {\"op\": \"Name\"}, got " + j.dump());
  // Start from a blank call, so keys absent from j get their defaults and nothing stays from an
  // earlier load.
  c = UiCall{};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "op")
      Codec<std::string>::load(c.op, it.value(), ctx);
    else if (key == "component")
      Codec<std::string>::load(c.component, it.value(), ctx);
    else if (key == "arg")
      c.arg = it.value();
    else if (key == "target") {
      // An explicit null counts as not naming a target, so the call goes to the sender's own
      // object. Any other value makes a lost target an error when the call runs.
      c.targetNamed = !it.value().is_null();
      Codec<Ref<GameObject>>::load(c.target, it.value(), ctx);
    } else
      throw FieldError("unknown key \"" + key + "\" in a call");
  }
  // Tested after the loop because keys may come in any order; this also rejects an op given as "".
  if (c.op.empty()) throw FieldError("a call needs an \"op\", got " + j.dump());
}

void Codec<UiCall>::copy(UiCall& d, const UiCall& s, const CloneMap& m) {
  // The plain copy still refers to the source's target, so the reference codec then goes over it
  // with the clone map.
  d = s;
  Codec<Ref<GameObject>>::copy(d.target, s.target, m);
}

namespace {

std::string senderName(const Component& sender, const char* eventName) {
  return sender.typeInfo().name + "." + eventName + " on \"" + sender.gameObject().path() + "\"";
}

void setActiveFrom(World& w, const std::string& where, GameObject& target, const nlohmann::json& args) {
  guarded(w.log(), where, [&] {
    bool on = true;
    LoadContext ctx;
    // A one-element array is unpacked, so true and [true] act alike. If the codec throws,
    // setActive is not reached and the target keeps its state.
    Codec<bool>::load(on, args.is_array() && args.size() == 1 ? args[0] : args, ctx);
    target.setActive(on);
  });
}

// With a component name this looks only for the type and leaves the operation to be tested by
// callProblem. Without one, the first live component offering the operation wins, in component
// order.
Component* receiverFor(World& w, GameObject& target, const UiCall& call) {
  if (!call.component.empty()) {
    const TypeInfo* type = w.types().find(call.component);
    return type ? target.getComponent(*type) : nullptr;
  }
  for (auto& c : target.components())
    if (!c->destroyPending() && c->hasOperation(call.op)) return c.get();
  return nullptr;
}

// Why the call cannot reach an operation on target, or empty (with the receiver, null for
// GameObject.SetActive). Loading and clicking both ask this.
std::string callProblem(World& w, GameObject& target, const UiCall& call, Component*& receiver) {
  receiver = nullptr;
  // Handled before any component lookup. Success leaves the receiver null, which is how runUiCall
  // knows to switch the object itself.
  if (call.component == "GameObject")
    return call.op == "SetActive" ? std::string() : "GameObject has no operation " + escapeText(call.op);
  receiver = receiverFor(w, target, call);
  if (!receiver) {
    if (call.component.empty())
      return "nothing has the operation " + escapeText(call.op) + " on " + quoteText(target.path());
    return "no " + escapeText(call.component) + " on " + quoteText(target.path());
  }
  if (!receiver->hasOperation(call.op)) {
    // Cleared so that a failed call never hands back a component along with the problem text.
    receiver = nullptr;
    return escapeText(call.component) + " has no operation " + escapeText(call.op);
  }
  return {};
}

}  // namespace

void runUiCall(Component& sender, const char* eventName, const UiCall& call, const nlohmann::json& value) {
  World& w = sender.world();
  GameObject* target = call.target.get();
  if (!target) {
    if (call.targetNamed) {
      w.log().error(senderName(sender, eventName) + ": the target of " + call.op + " is missing");
      return;
    }
    target = &sender.gameObject();
  }
  // A null arg means none was bound: a slider at 0.5 passes 0.5, but with arg 2 bound it passes 2.
  const nlohmann::json& args = call.arg.is_null() ? value : call.arg;
  Component* receiver = nullptr;
  std::string problem = callProblem(w, *target, call, receiver);
  if (!problem.empty()) {
    w.log().error(senderName(sender, eventName) + ": " + problem);
    return;
  }
  if (!receiver) {
    setActiveFrom(w, senderName(sender, eventName), *target, args);
    return;
  }
  // Guarded in the receiver's name, so a thrown error is logged against the component and
  // operation that failed, not against the sender's event.
  w.guard(*receiver, call.op.c_str(), [&] { receiver->callOperation(call.op, args); });
}

void checkUiCalls(const Component& sender, const std::vector<UiCall>& calls,
                  const std::function<void(const std::string&)>& report) {
  for (const UiCall& call : calls) {
    GameObject* target = call.target.get();
    if (!target && call.targetNamed) continue;  // the dangling path is reported where it is read
    if (!target) target = &sender.gameObject();
    Component* receiver = nullptr;
    std::string problem = callProblem(sender.world(), *target, call, receiver);
    if (!problem.empty()) report(problem);
  }
}

namespace {
template <class E, class F>
void runEvent(Component& sender, const char* eventName, E& event, const nlohmann::json& value, F&& callListener) {
  World& w = sender.world();
  // Holding the token keeps its flag readable even after the sender is gone.
  std::shared_ptr<LifeToken> life = sender.lifeToken();
  // Copies, since a call may rebind the event or destroy the sender.
  auto calls = event.calls;
  auto listeners = event.listeners;
  for (const UiCall& c : calls) {
    // Once the sender is dead, the remaining calls and all listeners are dropped.
    if (!life->alive) return;
    runUiCall(sender, eventName, c, value);
  }
  for (auto& l : listeners) {
    if (!life->alive) return;
    w.guard(sender, eventName, [&] { callListener(l); });
  }
}
}  // namespace

void invokeUiEvent(Component& sender, const char* eventName, UiEvent& event) {
  // The null value is what a bound call without an arg receives on a click.
  runEvent(sender, eventName, event, nullptr, [](auto& l) { l(); });
}

void invokeUiEvent(Component& sender, const char* eventName, UiValueEvent& event, float value) {
  runEvent(sender, eventName, event, value, [value](auto& l) { l(value); });
}

}  // namespace engine
