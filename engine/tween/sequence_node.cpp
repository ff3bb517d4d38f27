/*
 * Places tweens and callbacks on one timeline and plays them by moving a playhead along it.
 * Placing keeps the entries sorted by start time and grows the duration to cover them; tweens and
 * callbacks are refused once the sequence has started. While it plays, render turns the eased
 * share into a time in seconds and sweeps forward or backward to it, handing the tweens inside
 * their local time and firing callbacks only on the way forward.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>

namespace engine {

SequenceNode::SequenceNode(Log& log) : TweenNode(log, TweenKind::Sequence, EaseCurve{Ease::Linear, {}, {}}) {}

bool SequenceNode::adopt(const std::shared_ptr<TweenNode>& child) {
  if (!child) return false;
  if (child->started || child->nested || !child->inPlay() || child->contains(this) || started) {
    warn("A tween can go into a sequence only before either of them has started, and only once");
    return false;
  }
  child->nested = true;
  if (child->loops < 0) {
    warn("An endless tween inside a sequence plays once");
    child->loops = 1;
  }
  return true;
}

void SequenceNode::place(Entry e) {
  // Equal start times go after those already there, so callbacks placed at the same moment fire in
  // the order they were added.
  auto it = std::upper_bound(entries_.begin(), entries_.end(), e.at,
                             [](double at, const Entry& other) { return at < other.at; });
  double end = e.at + (e.node ? e.node->fullDuration() : 0.0);
  entries_.insert(it, std::move(e));
  duration = static_cast<float>(std::max(static_cast<double>(duration), end));
}

bool SequenceNode::insert(double at, const std::shared_ptr<TweenNode>& child) {
  if (!adopt(child)) return false;
  at = std::max(0.0, at);
  lastStart_ = at;
  // The delay becomes part of the start time while lastStart_ leaves it out: inserted at 1 with a
  // delay of 0.5, the tween starts at 1.5 and a later join counts from 1.
  double start = at + child->delay;
  child->delay = 0;
  place({start, child, {}, false});
  return true;
}

bool SequenceNode::append(const std::shared_ptr<TweenNode>& child) { return insert(duration, child); }

bool SequenceNode::join(const std::shared_ptr<TweenNode>& child) { return insert(lastStart_, child); }

bool SequenceNode::prepend(const std::shared_ptr<TweenNode>& child) {
  if (!adopt(child)) return false;
  // Shifting comes before placing, or the new tween would move along with the rest.
  shiftAll(child->delay + child->fullDuration());
  lastStart_ = 0;
  place({child->delay, child, {}, false});
  child->delay = 0;
  return true;
}

void SequenceNode::appendInterval(double seconds) {
  // A join after this lands at the gap's beginning, not its end.
  lastStart_ = duration;
  duration += static_cast<float>(std::max(0.0, seconds));
}

void SequenceNode::prependInterval(double seconds) {
  shiftAll(std::max(0.0, seconds));
  lastStart_ = 0;
}

void SequenceNode::shiftAll(double seconds) {
  for (auto& e : entries_) e.at += seconds;
  lastStart_ += seconds;
  duration += static_cast<float>(seconds);
}

void SequenceNode::insertCallback(double at, std::function<void()> f) {
  if (started) {
    warn("A sequence takes new callbacks only before it has started");
    return;
  }
  lastStart_ = std::max(0.0, at);
  place({lastStart_, nullptr, std::move(f), false});
}

bool SequenceNode::contains(const TweenNode* node) const {
  if (node == this) return true;
  return std::any_of(entries_.begin(), entries_.end(),
                     [node](const Entry& e) { return e.node && e.node->contains(node); });
}

void SequenceNode::resetRun() {
  TweenNode::resetRun();
  head_ = 0;
  headLoop_ = 0;
  for (auto& e : entries_) {
    e.fired = false;
    if (e.node) e.node->resetRun();
  }
}

void SequenceNode::render(int loop, double share, int cycle) {
  // Gives each incremental round its own number: with 3 loops, loop 2 of cycle 1 is round 1 * 3 +
  // 2 = 5.
  const int cycleInside = loopType == LoopType::Incremental ? cycle * std::max(1, loopCount()) + loop : cycle;
  const double target = std::clamp(static_cast<double>(easedShare(loop, share)), 0.0, 1.0) * duration;
  if (cycleInside != headCycle_) {
    // A new incremental round: every tween inside carries on from where the last round left it.
    for (auto& e : entries_) {
      e.fired = false;
      if (e.node) e.node->resetRun();
    }
    head_ = 0;
    headCycle_ = cycleInside;
  } else if (loopType == LoopType::Restart && loop != headLoop_) {
    // A restart goes back to 0 first, which returns the tweens inside to their starts and lets
    // callbacks fire again.
    sweepBackward(0, cycleInside);
    head_ = 0;
    if (!inPlay()) return;
  }
  headLoop_ = loop;
  if (target >= head_)
    sweepForward(target, cycleInside);
  else
    sweepBackward(target, cycleInside);
  head_ = target;
}

void SequenceNode::checkChild(const TweenNode& child) {
  // A tween inside that lost its target takes the whole sequence down with it, quietly: the
  // sequence's callbacks usually belong to the same objects.
  if (child.dropped || !child.targetAlive()) dropped = true;
}

void SequenceNode::sweepForward(double to, int cycle) {
  for (size_t i = 0; i < entries_.size() && inPlay(); ++i) {
    Entry& e = entries_[i];
    if (e.at > to + kTweenTimeSlack) break;
    if (!e.node) {
      if (!e.fired) {
        e.fired = true;
        fire(e.callback, "sequence callback");
      }
      continue;
    }
    TweenNode& child = *e.node;
    const double local = std::clamp(to - e.at, 0.0, child.fullDuration());
    if (child.finished) continue;
    child.moveTo(local, cycle);
    checkChild(child);
  }
}

void SequenceNode::sweepBackward(double to, int cycle) {
  // Goes from last to first so that, where two tweens set the same value, the earlier one has the
  // final say.
  for (size_t i = entries_.size(); i-- > 0 && inPlay();) {
    Entry& e = entries_[i];
    if (!e.node) {
      // The second test is for callbacks at time 0, which are never later than the playhead.
      if (e.at > to + kTweenTimeSlack || to <= kTweenTimeSlack) e.fired = false;
      continue;
    }
    TweenNode& child = *e.node;
    const double local = std::clamp(to - e.at, 0.0, child.fullDuration());
    if (!child.started || local >= child.position) continue;
    child.moveTo(local, cycle);
    checkChild(child);
  }
}

}  // namespace engine
