/*
 * Converts events, transitions and states between JSON and their structs, strictly: an unknown key
 * or a missing required name throws a FieldError. Each load resets its target to the defaults,
 * reads the keys in whatever order they come, and checks rules that involve the whole object only
 * after the loop. A state's codec hands its events and transitions to the vector codecs. Since the
 * target is reset first, a load that throws can leave it partly filled.
 */
#include "engine/anim/animator_states.h"

namespace engine {

namespace {

void requireObject(const nlohmann::json& j, const char* what) {
  if (!j.is_object()) throw FieldError(std::string("expected ") + what + " object, got " + j.dump());
}

// Declared noreturn because it leaves by throwing, so a misspelled key stops the load instead of
// being ignored.
[[noreturn]] void unknownKey(const std::string& key, const char* what) {
  throw FieldError("unknown key \"" + key + "\" in " + what);
}

// Codec<float> fills a plain float; wrapping the result keeps a bound of 0 distinct from no bound
// at all.
std::optional<float> optionalFloat(const nlohmann::json& j, LoadContext& ctx) {
  float v = 0;
  Codec<float>::load(v, j, ctx);
  return v;
}

}  // namespace

nlohmann::json Codec<AnimationEvent>::save(const AnimationEvent& e) {
  nlohmann::json j = {{"time", e.time}, {"op", e.op}};
  // A null argument is left out, and writing null in the data reads the same as leaving the key
  // away.
  if (!e.arg.is_null()) j["arg"] = e.arg;
  return j;
}

void Codec<AnimationEvent>::load(AnimationEvent& e, const nlohmann::json& j, LoadContext& ctx) {
  requireObject(j, "an animation event");
  e = AnimationEvent{};
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "time")
      Codec<float>::load(e.time, it.value(), ctx);
    else if (it.key() == "op")
      Codec<std::string>::load(e.op, it.value(), ctx);
    else if (it.key() == "arg")
      e.arg = it.value();
    else
      unknownKey(it.key(), "an animation event");
  }
  if (e.op.empty()) throw FieldError("an animation event needs an \"op\", got " + j.dump());
}

nlohmann::json Codec<AnimatorTransition>::save(const AnimatorTransition& t) {
  nlohmann::json j = {{"to", t.to}};
  // A condition counts as present when its parameter has a name, so unused ones are left out. The
  // bool's value and the int's equals are written only along with their names, as they mean
  // nothing alone.
  if (!t.trigger.empty()) j["trigger"] = t.trigger;
  if (!t.boolParam.empty()) {
    j["bool"] = t.boolParam;
    j["value"] = t.boolValue;
  }
  if (!t.floatParam.empty()) j["float"] = t.floatParam;
  if (t.greater) j["greater"] = *t.greater;
  if (t.less) j["less"] = *t.less;
  if (!t.intParam.empty()) {
    j["int"] = t.intParam;
    j["equals"] = t.intEquals;
  }
  if (t.exitTime) j["exitTime"] = *t.exitTime;
  return j;
}

void Codec<AnimatorTransition>::load(AnimatorTransition& t, const nlohmann::json& j, LoadContext& ctx) {
  requireObject(j, "a transition");
  t = AnimatorTransition{};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const nlohmann::json& v = it.value();
    if (k == "to")
      Codec<std::string>::load(t.to, v, ctx);
    else if (k == "trigger")
      Codec<std::string>::load(t.trigger, v, ctx);
    else if (k == "bool")
      Codec<std::string>::load(t.boolParam, v, ctx);
    else if (k == "value")
      Codec<bool>::load(t.boolValue, v, ctx);
    else if (k == "float")
      Codec<std::string>::load(t.floatParam, v, ctx);
    else if (k == "greater")
      t.greater = optionalFloat(v, ctx);
    else if (k == "less")
      t.less = optionalFloat(v, ctx);
    else if (k == "int")
      Codec<std::string>::load(t.intParam, v, ctx);
    else if (k == "equals")
      Codec<int>::load(t.intEquals, v, ctx);
    else if (k == "exitTime") {
      // A boolean is a short form: true waits until the clip has played through once, the same as
      // 1, and false sets no exit time. A number is in clip lengths, so 0.5 is halfway.
      if (v.is_boolean())
        t.exitTime = v.get<bool>() ? std::optional<float>(1.f) : std::nullopt;
      else
        t.exitTime = optionalFloat(v, ctx);
    } else
      unknownKey(k, "a transition");
  }
  if (t.to.empty()) throw FieldError("a transition needs a \"to\" state, got " + j.dump());
  // Without a parameter name the animator would skip the bounds and the transition could fire
  // unconditionally. {"to": "Run", "greater": 0.1} is refused; adding "float": "speed" makes it
  // valid.
  if ((t.greater || t.less) && t.floatParam.empty())
    throw FieldError("\"greater\" and \"less\" need a \"float\" parameter, got " + j.dump());
}

nlohmann::json Codec<AnimatorState>::save(const AnimatorState& s) {
  // Unlike a transition, a state writes all its keys, even those with default values or empty
  // lists.
  return {{"name", s.name},
          {"length", s.length},
          {"loop", s.loop},
          {"speed", s.speed},
          {"events", Codec<std::vector<AnimationEvent>>::save(s.events)},
          {"transitions", Codec<std::vector<AnimatorTransition>>::save(s.transitions)}};
}

void Codec<AnimatorState>::load(AnimatorState& s, const nlohmann::json& j, LoadContext& ctx) {
  requireObject(j, "an animator state");
  s = AnimatorState{};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k == "name")
      Codec<std::string>::load(s.name, it.value(), ctx);
    else if (k == "length")
      Codec<float>::load(s.length, it.value(), ctx);
    else if (k == "loop")
      Codec<bool>::load(s.loop, it.value(), ctx);
    else if (k == "speed")
      Codec<float>::load(s.speed, it.value(), ctx);
    else if (k == "events")
      Codec<std::vector<AnimationEvent>>::load(s.events, it.value(), ctx);
    else if (k == "transitions")
      Codec<std::vector<AnimatorTransition>>::load(s.transitions, it.value(), ctx);
    else
      unknownKey(k, "an animator state");
  }
  // The name is how transitions, defaultState and play refer to a state, so an empty one is
  // refused.
  if (s.name.empty()) throw FieldError("an animator state needs a \"name\", got " + j.dump());
  // A length of 0 is accepted: the animator treats such a state as played through from the start.
  if (s.length < 0) throw FieldError("state \"" + s.name + "\" has a negative length");
}

}  // namespace engine
