#pragma once
// Plays an object's animation states and moves between them (see animator_states.h for the data).
// Each frame the current state's clip time moves on by the frame's time (scaled, or unscaled
// with updateMode "UnscaledTime") times speed; the clip's events are called as the time passes
// them (once per loop, even when a long frame jumps over them), then the first transition whose
// conditions hold switches state. A disabled animator stands still.
//
// An event calls its operation on every component of the animator's object that has it; with
// none, the event is reported. The states come from the `states` field and, when `controller`
// names one, from "anim/<controller>.json" (its states add to those given here, and its
// defaultState applies when none is given here); the default state is the first one otherwise.
// Switching the animator off returns it to the default state next time, unless
// keepStateOnDisable; parameters keep their values, pending triggers are dropped.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_states.h"
#include "engine/component.h"
#include "engine/reflection.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct Codec<AnimatorUpdateMode> : CodecBase<AnimatorUpdateMode> {
  static nlohmann::json save(AnimatorUpdateMode m);
  static void load(AnimatorUpdateMode& m, const nlohmann::json& j, LoadContext& ctx);
};

class Animator : public Component {
 public:
  static constexpr const char* kTypeName = "Animator";
  // A long frame over a short looping clip calls its events at most this many loops over.
  static constexpr int kMaxLoopsPerFrame = 100;

  std::vector<AnimatorState> states;
  std::string defaultState;
  std::vector<AnimatorTransition> anyState;  // checked first, from whatever state (except into itself)
  std::string controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable = false;

  // Switches to a state at once, at a point of its clip given in clip lengths. No name plays the
  // default state, as "play the default clip" of a figure does.
  void play(const std::string& state, float normalizedTime = 0);
  bool hasState(const std::string& state) const { return findState(state) != nullptr; }
  const std::string& currentState() const { return current_; }
  // Clip lengths played in the current state: past 1 once a clip has played through.
  float normalizedTime() const;

  void setTrigger(const std::string& name) { triggers_.insert(name); }
  void resetTrigger(const std::string& name) { triggers_.erase(name); }
  bool triggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  void setBool(const std::string& name, bool v) { bools_[name] = v; }
  bool getBool(const std::string& name) const;
  void setFloat(const std::string& name, float v) { floats_[name] = v; }
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int v) { ints_[name] = v; }
  int getInteger(const std::string& name) const;

  // Moves the current state on by seconds of the animator's clock (before the speeds apply).
  void advance(double seconds);

  void onEnable() override;
  void update() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Animator>& b);

 private:
  void prepare();
  void loadController();
  const AnimatorState* findState(const std::string& name) const;
  const AnimatorState* startState();  // the default state, or null without states
  void enter(const AnimatorState& state, float normalizedTime);
  void fireEvents(const AnimatorState& state, double from, double to, bool includeFrom);
  void callEvent(const AnimationEvent& e);
  bool conditionsHold(const AnimatorTransition& t) const;
  bool take(const AnimatorTransition& t);
  void runTransitions();
  void reportOnce(const std::string& message);

  std::string loadedController_;
  std::string current_;
  double stateTime_ = 0;  // seconds of clip time since entering the state
  bool fresh_ = false;    // just entered: events at the clip's start are still due
  unsigned long long entries_ = 0;
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::set<std::string> reported_;
};

}  // namespace engine
