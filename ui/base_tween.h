#pragma once
// The shared run of the interface transitions: a timing set picked from the component's own
// timing or from its list, an elapsed time that moves forward or back with each step, the end of
// a run (snap, repeat by type, completion event) and the removal of one-time components. Each
// member says which property it animates and when it steps.
#include <vector>

#include "engine/engine.h"
#include "engine/ui/ui_event.h"
#include "ui/transition_easing.h"

namespace ui {

class BaseTween : public engine::Component {
 public:
  float duration = 1;
  float delay = 0;
  bool useDelayInLoop = false;  // read by the members that wait again before each repeat
  TweenType type = TweenType::Once;
  EaseType easing = EaseType::Linear;
  bool runOnStart = true;
  bool oneTime = true;
  engine::UiEvent completeAction;
  std::vector<TransitionParams> transitionParams;

  using engine::Component::start;  // the first-run hook, beside the operation below

  // trIndex -1, or one past the list, runs on a copy of the component's own timing; an index
  // into the list runs on that set itself.
  void start(bool forward, int trIndex);
  void playForward() { start(true, -1); }
  void playReverse() { start(false, -1); }
  void startTransition();
  void delayStart() { isRunning_ = true; }

  bool isRunning() const { return isRunning_; }
  float elapsed() const { return t_; }
  int direction() const { return dir_; }
  const TransitionParams* timing() const { return currentParam_; }

 protected:
  // One step of game time dt.
  void step(float dt);
  // Puts a fresh copy of the component's own timing in use.
  void useOwnTiming();
  // The eased value at elapsed t of duration d.
  virtual void apply(float t, float d, EaseType e) = 0;
  virtual void snap(bool toEnd) = 0;
  // Whether useDelayInLoop is honoured.
  virtual bool waitsBeforeRepeats() const { return false; }

  // The fields after each member's value fields, and the common operations.
  template <class T>
  static void reflectTiming(engine::TypeBuilder<T>& b, bool withLoopDelay, bool withPlayOps = true);

 private:
  bool isRunning_ = false;
  float t_ = 0;
  int dir_ = 1;
  TransitionParams ownParam_;
  TransitionParams* currentParam_ = nullptr;
};

template <class T>
void BaseTween::reflectTiming(engine::TypeBuilder<T>& b, bool withLoopDelay, bool withPlayOps) {
  b.field("duration", static_cast<float T::*>(&BaseTween::duration))
      .field("delay", static_cast<float T::*>(&BaseTween::delay));
  if (withLoopDelay) b.field("useDelayInLoop", static_cast<bool T::*>(&BaseTween::useDelayInLoop));
  b.field("type", static_cast<TweenType T::*>(&BaseTween::type))
      .field("easing", static_cast<EaseType T::*>(&BaseTween::easing))
      .field("runOnStart", static_cast<bool T::*>(&BaseTween::runOnStart))
      .field("oneTime", static_cast<bool T::*>(&BaseTween::oneTime))
      .field("completeAction", static_cast<engine::UiEvent T::*>(&BaseTween::completeAction))
      .field("transitionParams", static_cast<std::vector<TransitionParams> T::*>(&BaseTween::transitionParams))
      .op("start", static_cast<void (T::*)(bool, int)>(&BaseTween::start))
      .op("startTransition", static_cast<void (T::*)()>(&BaseTween::startTransition))
      .op("delayStart", static_cast<void (T::*)()>(&BaseTween::delayStart));
  if (withPlayOps)
    b.op("playForward", static_cast<void (T::*)()>(&BaseTween::playForward))
        .op("playReverse", static_cast<void (T::*)()>(&BaseTween::playReverse));
}

}  // namespace ui
