#pragma once
// The states an Animator moves between, as scene data or an "anim/<name>.json" file gives them:
//   {"defaultState": "Idle",
//    "anyState": [{"to": "Fall", "trigger": "fall"}],
//    "states": [
//      {"name": "Idle", "length": 1, "loop": true,
//       "transitions": [{"to": "Run", "bool": "isRunning", "value": true}]},
//      {"name": "Jump", "length": 0.8, "speed": 1,
//       "events": [{"time": 0.8, "op": "TimeEnd", "arg": 1}],
//       "transitions": [{"to": "Run", "exitTime": true}]}]}
// A transition fires when all of its conditions hold: "trigger" (set, and used up by the
// transition), "bool" with "value" (true unless given), "float" with "greater" and/or "less",
// "int" with "equals", "exitTime" (true for the end of the clip, or a number of clip lengths).
// A transition with no condition fires at once.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec.h"

namespace engine {

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string op;
  nlohmann::json arg;  // null: the operation gets no argument
};

struct AnimatorTransition {
  std::string to;
  std::string trigger;
  std::string boolParam;
  bool boolValue = true;
  std::string floatParam;
  std::optional<float> greater;
  std::optional<float> less;
  std::string intParam;
  int intEquals = 0;
  std::optional<float> exitTime;  // in clip lengths
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorTransition> transitions;
};

template <>
struct Codec<AnimationEvent> : CodecBase<AnimationEvent> {
  static nlohmann::json save(const AnimationEvent& e);
  static void load(AnimationEvent& e, const nlohmann::json& j, LoadContext& ctx);
};

template <>
struct Codec<AnimatorTransition> : CodecBase<AnimatorTransition> {
  static nlohmann::json save(const AnimatorTransition& t);
  static void load(AnimatorTransition& t, const nlohmann::json& j, LoadContext& ctx);
};

template <>
struct Codec<AnimatorState> : CodecBase<AnimatorState> {
  static nlohmann::json save(const AnimatorState& s);
  static void load(AnimatorState& s, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
