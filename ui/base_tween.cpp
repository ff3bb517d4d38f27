/*
 * Drives a transition from a chosen timing set: start picks the set and direction, startTransition
 * waits or runs, and step advances the time until an end is reached. Subclasses supply apply and
 * snap for the property they animate.
 */
#include "ui/base_tween.h"

namespace ui {

void BaseTween::start(bool forward, int trIndex) {
  if (trIndex == -1 || trIndex < 0 || trIndex >= static_cast<int>(transitionParams.size()))
    useOwnTiming();
  else
    currentParam_ = &transitionParams[static_cast<size_t>(trIndex)];
  // A reverse run begins at the full duration and counts down to 0.
  t_ = forward ? 0 : currentParam_->duration;
  dir_ = forward ? 1 : -1;
  startTransition();
}

void BaseTween::useOwnTiming() {
  ownParam_ = TransitionParams{duration, delay, easing};
  currentParam_ = &ownParam_;
}

void BaseTween::startTransition() {
  if (!currentParam_) useOwnTiming();
  // The set's delay decides whether to wait; the wait itself is the component's own delay.
  if (currentParam_->delay > 0) {
    invoke("delayStart", delay);
  } else {
    currentParam_->delay = 0;
    isRunning_ = true;
  }
}

void BaseTween::step(float dt) {
  if (!isRunning_ || !currentParam_) return;
  const TransitionParams& p = *currentParam_;
  t_ += dt * static_cast<float>(dir_);
  apply(t_, p.duration, p.easing);
  const bool ended = dir_ > 0 ? t_ >= p.duration : t_ <= 0;
  if (!ended) return;
  // A step may overshoot, such as 0.9 plus 0.2 against a duration of 1, so the exact end value is
  // set here.
  snap(dir_ > 0);
  switch (type) {
    case TweenType::PingPong:
      t_ = dir_ > 0 ? duration : 0;
      dir_ = -dir_;
      engine::invokeUiEvent(*this, "completeAction", completeAction);
      break;
    case TweenType::Loop:
      t_ = 0;
      snap(dir_ < 0);
      engine::invokeUiEvent(*this, "completeAction", completeAction);
      break;
    default:  // Once, and anything the scene data may hold beyond the three
      isRunning_ = false;
      engine::invokeUiEvent(*this, "completeAction", completeAction);
      // Listeners are dropped after the call, so a later replay does not fire them again.
      completeAction.calls.clear();
      completeAction.removeAllListeners();
      break;
  }
  if ((type == TweenType::Loop || type == TweenType::PingPong) && useDelayInLoop && waitsBeforeRepeats()) {
    isRunning_ = false;
    startTransition();
  }
  // Applies to repeating types too: with oneTime set they are removed at their first end.
  if (oneTime) world().destroy(this);
}

}  // namespace ui
