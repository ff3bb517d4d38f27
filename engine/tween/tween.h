#pragma once
// Handles game code keeps to a tween or sequence: settings chain, e.g.
//   tw.move(t, {0, 1, 5}, 0.5f).setEase(Ease::OutBack).setDelay(0.2f).onComplete([this] { ... });
// A handle does not keep its tween alive: once the tween has ended, the handle reads inactive
// and every call on it does nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_node.h"

namespace engine {

template <class Self>
class TweenControls {
 public:
  Self& setEase(Ease e) {
    return set([&](TweenNode& n) { n.ease = EaseCurve{e, {}, {}}; });
  }
  // Back: overshoot; Elastic: amplitude; Flash: number of flashes.
  Self& setEase(Ease e, float overshoot) {
    return set([&](TweenNode& n) { n.ease = EaseCurve{e, {overshoot, {}}, {}}; });
  }
  Self& setEase(Ease e, float overshoot, float period) {
    return set([&](TweenNode& n) { n.ease = EaseCurve{e, {overshoot, period}, {}}; });
  }
  Self& setEase(EaseFunction curve) {
    return set([&](TweenNode& n) { n.ease = EaseCurve{Ease::Linear, {}, curve}; });
  }
  Self& setDelay(float seconds) {
    return set([&](TweenNode& n) { n.delay = std::max(0.f, seconds); });
  }
  // count -1 loops forever (and never completes).
  Self& setLoops(int count, LoopType type = LoopType::Restart) {
    return set([&](TweenNode& n) {
      n.loops = count < 0 ? -1 : count;
      n.loopType = type;
    });
  }
  Self& setId(std::string id) {
    return set([&](TweenNode& n) { n.id = std::move(id); });
  }
  // For value tweens and sequences: ties them to an object, to control them by it and to end
  // them quietly when it is destroyed.
  Self& setTarget(TweenTarget target) {
    return set([&](TweenNode& n) { n.target = std::move(target); });
  }
  // true: plays on real time, through pauses of the game clock (time scale 0).
  Self& setUpdate(bool unscaledTime) {
    return set([&](TweenNode& n) { n.unscaledTime = unscaledTime; });
  }
  // Counts it among the value tweens (or, with false, not), so that pauseValueTweens() and
  // killValueTweens() reach it: small menu animations made as scale or rotation tweens stop with
  // the reward screen's value sweeps while panel and coin tweens go on.
  Self& setValueTween(bool on = true) {
    return set([&](TweenNode& n) { n.valueTween = on; });
  }
  // The end value is a change from the start value.
  Self& setRelative(bool on = true) {
    return set([&](TweenNode& n) { n.relative = on; });
  }

  Self& onStart(std::function<void()> f) {
    return set([&](TweenNode& n) { n.onStart = std::move(f); });
  }
  Self& onUpdate(std::function<void()> f) {
    return set([&](TweenNode& n) { n.onUpdate = std::move(f); });
  }
  // After every loop, the last one included.
  Self& onStepComplete(std::function<void()> f) {
    return set([&](TweenNode& n) { n.onStepComplete = std::move(f); });
  }
  Self& onComplete(std::function<void()> f) {
    return set([&](TweenNode& n) { n.onComplete = std::move(f); });
  }
  // When it leaves play: killed, or finished.
  Self& onKill(std::function<void()> f) {
    return set([&](TweenNode& n) { n.onKill = std::move(f); });
  }

  void pause() {
    control([](TweenNode& n) { n.paused = true; });
  }
  void play() {
    control([](TweenNode& n) { n.paused = false; });
  }
  // complete: jumps to the end first, firing the completion.
  void kill(bool complete = false) {
    control([complete](TweenNode& n) { n.kill(complete); });
  }
  void complete() {
    control([](TweenNode& n) { n.kill(true); });
  }

  bool isActive() const {
    auto n = node_.lock();
    return n && n->inPlay();
  }
  bool isPlaying() const {
    auto n = node_.lock();
    return n && n->inPlay() && !n->paused;
  }
  int completedLoops() const {
    auto n = node_.lock();
    return n ? n->loopsDone : 0;
  }
  // Seconds played after the delay, over all loops.
  float elapsed() const {
    auto n = node_.lock();
    return n ? static_cast<float>(n->position) : 0.f;
  }
  float duration() const {
    auto n = node_.lock();
    return n ? n->duration : 0.f;
  }
  explicit operator bool() const { return isActive(); }

  const std::weak_ptr<TweenNode>& node() const { return node_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

  template <class F>
  Self& set(F&& f) {
    if (auto n = node_.lock()) f(*n);
    return static_cast<Self&>(*this);
  }
  // Tweens inside a sequence play as part of it.
  template <class F>
  void control(F&& f) {
    auto n = node_.lock();
    if (!n) return;
    if (n->nested) {
      n->warn("A tween inside a sequence is paused, played and killed through its sequence");
      return;
    }
    f(*n);
  }

  std::weak_ptr<TweenNode> node_;
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenNode> node) : TweenControls(std::move(node)) {}
};

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceNode>& node) : TweenControls(node) {}

  // Places a tween after everything so far.
  Sequence& append(const Tween& t) { return with(t, &SequenceNode::append); }
  // Places a tween at the start of the last thing placed, to play alongside it.
  Sequence& join(const Tween& t) { return with(t, &SequenceNode::join); }
  Sequence& insert(float at, const Tween& t) {
    if (auto s = sequence())
      if (auto c = t.node().lock()) s->insert(at, c);
    return *this;
  }
  // Places a tween before everything so far, which moves later by its length.
  Sequence& prepend(const Tween& t) { return with(t, &SequenceNode::prepend); }
  Sequence& appendInterval(float seconds) {
    if (auto s = sequence()) s->appendInterval(seconds);
    return *this;
  }
  Sequence& prependInterval(float seconds) {
    if (auto s = sequence()) s->prependInterval(seconds);
    return *this;
  }
  Sequence& appendCallback(std::function<void()> f) {
    if (auto s = sequence()) s->appendCallback(std::move(f));
    return *this;
  }
  Sequence& insertCallback(float at, std::function<void()> f) {
    if (auto s = sequence()) s->insertCallback(at, std::move(f));
    return *this;
  }

  // A sequence goes into another one like any tween.
  operator Tween() const { return Tween(node_); }

 private:
  Sequence& with(const Tween& t, bool (SequenceNode::*place)(const std::shared_ptr<TweenNode>&)) {
    if (auto s = sequence())
      if (auto c = t.node().lock()) ((*s).*place)(c);
    return *this;
  }

  std::shared_ptr<SequenceNode> sequence() const { return std::static_pointer_cast<SequenceNode>(node_.lock()); }
};

}  // namespace engine
