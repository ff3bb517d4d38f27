/*
 * Moves one tween's playhead through its delay and loops, and fires its callbacks on the way.
 * advance() uses up the delay and hands the rest of the time to moveTo(), which calls the
 * subclass's begin() once and then render() with a loop and a share of it. Callbacks can kill the
 * tween or destroy its target, so the code checks inPlay() again after running them. A tween ends
 * either killed, which runs onKill, or dropped, which does not.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/guard.h"
#include "engine/log.h"

namespace engine {

int TweenNode::loopCount() const {
  // Endless loops of zero length would never let moveTo() leave its while loop, so they count as
  // one. Zero loops also count as one.
  if (loops < 0) return duration > 0 ? -1 : 1;
  return std::max(1, loops);
}

double TweenNode::fullDuration() const {
  int n = loopCount();
  if (n < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * n;
}

double TweenNode::changePerRun() const {
  int n = std::max(1, loopCount());
  switch (loopType) {
    case LoopType::Incremental:
      return n;
    case LoopType::Yoyo:
      // An even number of yoyo loops ends back at the start, for a change of 0; an odd number ends
      // at the end value, for 1.
      return n % 2;
    case LoopType::Restart:
      break;
  }
  return 1;
}

void TweenNode::advance(double dt) {
  if (!inPlay() || paused) return;
  if (!targetAlive()) {
    dropped = true;
    return;
  }
  if (delayPlayed < delay) {
    delayPlayed += dt;
    if (delayPlayed + kTweenTimeSlack < delay) return;
    // Time beyond the delay is played in the same step: with a delay of 0.25, 0.2 already counted
    // and dt 0.1, the tween plays 0.05.
    dt = std::max(0.0, delayPlayed - delay);
    delayPlayed = delay;
  }
  moveTo(position + dt, 0);
}

void TweenNode::moveTo(double time, int cycle) {
  if (!inPlay()) return;
  if (!targetAlive()) {
    dropped = true;
    return;
  }
  if (!started) {
    started = true;
    begin();
    fire(onStart, "onStart");
    if (!inPlay()) return;
  }
  const int total = loopCount();
  const double d = duration;
  time = std::max(0.0, time);
  // A finished tween asked for its end or later does nothing, so its completion does not fire
  // twice.
  if (finished && time + kTweenTimeSlack >= position) return;

  // Moving backwards renders the new place directly and fires only onUpdate. With d 1 and three
  // loops, going from 3 to 1.5 gives loop 1 at share 0.5.
  if (time + kTweenTimeSlack < position) {
    finished = false;
    int loop = d > 0 ? static_cast<int>(std::floor(time / d)) : 0;
    if (total > 0) loop = std::min(loop, total - 1);
    loopsDone = loop;
    position = time;
    render(loop, d > 0 ? std::clamp((time - loop * d) / d, 0.0, 1.0) : 0.0, cycle);
    fire(onUpdate, "onUpdate");
    return;
  }

  // Every loop the playhead passes is finished in turn, so a long frame still fires each step.
  while (total < 0 || loopsDone < total) {
    // With d 0.5, three loops and a jump from 0 to 1.2, loops 0 and 1 are finished here, then loop
    // 2 is rendered below at share 0.4.
    if ((loopsDone + 1) * d > time + kTweenTimeSlack) break;
    const bool last = total > 0 && loopsDone + 1 == total;
    render(loopsDone, 1.0, cycle);
    if (!inPlay()) return;
    ++loopsDone;
    if (last) {
      position = fullDuration();
      // Set before the callbacks, so a kill(true) from one of them finds nothing left to finish.
      finished = true;
      fire(onUpdate, "onUpdate");
      fire(onStepComplete, "onStepComplete");
      fire(onComplete, "onComplete");
      return;
    }
    fire(onStepComplete, "onStepComplete");
    if (!inPlay()) return;
  }
  position = time;
  render(loopsDone, d > 0 ? std::clamp((time - loopsDone * d) / d, 0.0, 1.0) : 1.0, cycle);
  if (!inPlay()) return;
  fire(onUpdate, "onUpdate");
}

void TweenNode::finishNow() {
  if (!inPlay() || finished) return;
  delayPlayed = delay;
  if (loopCount() < 0) {
    // An endless tween gets no onComplete here, because moveTo() sets finished only on a last
    // loop.
    moveTo((loopsDone + 1) * static_cast<double>(duration), 0);
  } else {
    moveTo(fullDuration(), 0);
  }
}

void TweenNode::kill(bool complete) {
  if (killed) return;
  if (complete) finishNow();
  if (killed) return;  // a completion callback may have killed it already
  // Set before onKill runs, so killing again from inside it returns at once. call() is used
  // because fire() would skip a tween out of play.
  killed = true;
  if (!dropped) call(onKill, "onKill");
}

// started and delayPlayed are kept, so neither begin() nor the delay runs again.
void TweenNode::resetRun() {
  position = 0;
  loopsDone = 0;
  finished = false;
}

double TweenNode::easedShare(int loop, double share) const {
  // Mirrored before easing, so the way back retraces the same curve: share 0.25 is eased as 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  // Linear stays in double, so a sequence's children land exactly on their place in time.
  if (ease.ease == Ease::Linear && !ease.custom) return share;
  return ease(static_cast<float>(share));
}

double TweenNode::progress(int loop, double share, int cycle) const {
  // With three incremental loops, linear ease, cycle 2, loop 1 and share 0.5, this gives 2 * 3 + 1
  // + 0.5 = 7.5 changes.
  double base = cycle * changePerRun();
  if (loopType == LoopType::Incremental) base += loop;
  return base + easedShare(loop, share);
}

void TweenNode::fire(const std::function<void()>& f, const char* what) {
  if (!f || !inPlay()) return;
  call(f, what);
}

void TweenNode::call(const std::function<void()>& f, const char* what) {
  if (!f) return;
  // Callbacks usually reach into the target; once it is gone they must not run.
  if (!targetAlive()) {
    dropped = true;
    return;
  }
  try {
    f();
  } catch (...) {
    // A throwing callback is only logged, and the tween plays on.
    logException(log_, std::current_exception(), describe(what));
  }
}

// Must be called from within a catch block, as it reads the current exception.
void TweenNode::fail(const char* what) {
  logException(log_, std::current_exception(), describe(what));
  dropped = true;
}

std::string TweenNode::describe(const char* what) const {
  std::string name = id.empty() ? std::string("tween") : "tween \"" + id + "\"";
  return name + " " + what;
}

void TweenNode::warn(const std::string& text) const { log_.warning(text); }

}  // namespace engine
