/*
 * Owns a world's tweens in two lists: added_ holds the new ones, playing_ those that have joined a
 * step. advance moves the first into the second, gives each unpaused top-level tween its time,
 * then removes what has ended or gone into a sequence. Control calls and queries look through both
 * lists, so a tween can be paused, killed or found before its first step. Handles hold only weak
 * pointers, so a tween dropped from these lists lives on only if something else, such as a
 * sequence, owns it.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() = default;

Log& TweenManager::logRef() { return world_.log(); }

Tween TweenManager::add(std::shared_ptr<TweenNode> node) {
  // The handle is made first, since the move below empties node.
  Tween handle{std::weak_ptr<TweenNode>(node)};
  added_.push_back(std::move(node));
  return handle;
}

Tween TweenManager::valueInt(int from, int to, float seconds, std::function<void(int)> onValue) {
  return value<int>(from, to, seconds, std::move(onValue));
}

Tween TweenManager::anchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds,
                              const Object* target) {
  // this-> is needed because the parameter `to` hides the method of that name.
  return this->to<Vec2>(std::move(get), std::move(set), to, seconds, target);
}

Tween TweenManager::fontSize(std::function<float()> get, std::function<void(float)> set, float to, float seconds,
                             const Object* target) {
  return this->to<float>(std::move(get), std::move(set), to, seconds, target);
}

Sequence TweenManager::sequence() {
  auto node = std::make_shared<SequenceNode>(world_.log());
  Sequence handle(node);
  added_.push_back(std::move(node));
  return handle;
}

void TweenManager::advance(double scaledDt, double unscaledDt) {
  // Tweens made before this step join it; those made during it wait in added_ for the next one.
  playing_.insert(playing_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
  added_.clear();
  const size_t count = playing_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenNode& n = *playing_[i];
    if (n.nested || !n.inPlay()) continue;
    // Comes before the paused test, so a paused tween whose target is gone still gets removed.
    if (!n.targetAlive()) {
      n.dropped = true;
      continue;
    }
    if (n.paused) continue;
    n.advance(n.unscaledTime ? unscaledDt : scaledDt);
    if (n.finished) n.kill(false);
  }
  // A tween taken into a sequence survives this, because the sequence's entry shares ownership of
  // it.
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                [](const std::shared_ptr<TweenNode>& n) { return n->nested || !n->inPlay(); }),
                 playing_.end());
}

template <class F>
void TweenManager::forEach(F&& f) const {
  // Walks the lists themselves, so f must not create tweens; the queries below only read.
  for (const auto* list : {&playing_, &added_})
    for (const auto& n : *list)
      if (!n->nested && n->inPlay()) f(*n);
}

template <class Match, class Act>
int TweenManager::apply(Match&& match, Act&& act) {
  // Acting may create tweens (from onKill, say), so pick first and act after.
  std::vector<std::shared_ptr<TweenNode>> picked;
  for (const auto* list : {&playing_, &added_})
    for (const auto& n : *list)
      if (!n->nested && n->inPlay() && match(*n)) picked.push_back(n);
  // The picks share ownership, so a node stays alive while it is acted on. The result counts what
  // matched before acting, even if one act changes a tween picked later.
  for (auto& n : picked) act(*n);
  return static_cast<int>(picked.size());
}

int TweenManager::kill(const TweenTarget& target, bool complete) {
  return apply([&](const TweenNode& n) { return n.target.matches(target); },
               [complete](TweenNode& n) { n.kill(complete); });
}

int TweenManager::killId(const std::string& id, bool complete) {
  // An empty id matches the tweens whose id is empty.
  return apply([&](const TweenNode& n) { return n.id == id; }, [complete](TweenNode& n) { n.kill(complete); });
}

int TweenManager::killAll(bool complete) {
  return apply([](const TweenNode&) { return true; }, [complete](TweenNode& n) { n.kill(complete); });
}

int TweenManager::killValueTweens(bool complete) {
  return apply([](const TweenNode& n) { return n.valueTween; }, [complete](TweenNode& n) { n.kill(complete); });
}

int TweenManager::pause(const TweenTarget& target) {
  // Tweens already paused are left out of the count: with three on the target and one of them
  // paused, this returns 2.
  return apply([&](const TweenNode& n) { return !n.paused && n.target.matches(target); },
               [](TweenNode& n) { n.paused = true; });
}

int TweenManager::play(const TweenTarget& target) {
  return apply([&](const TweenNode& n) { return n.paused && n.target.matches(target); },
               [](TweenNode& n) { n.paused = false; });
}

int TweenManager::pauseId(const std::string& id) {
  return apply([&](const TweenNode& n) { return !n.paused && n.id == id; }, [](TweenNode& n) { n.paused = true; });
}

int TweenManager::playId(const std::string& id) {
  return apply([&](const TweenNode& n) { return n.paused && n.id == id; }, [](TweenNode& n) { n.paused = false; });
}

int TweenManager::pauseAll() {
  return apply([](const TweenNode& n) { return !n.paused; }, [](TweenNode& n) { n.paused = true; });
}

int TweenManager::playAll() {
  // Nothing records who paused a tween, so this also resumes those paused by target, by id or
  // through a handle.
  return apply([](const TweenNode& n) { return n.paused; }, [](TweenNode& n) { n.paused = false; });
}

int TweenManager::pauseValueTweens() {
  return apply([](const TweenNode& n) { return !n.paused && n.valueTween; }, [](TweenNode& n) { n.paused = true; });
}

int TweenManager::playValueTweens() {
  return apply([](const TweenNode& n) { return n.paused && n.valueTween; }, [](TweenNode& n) { n.paused = false; });
}

bool TweenManager::isTweening(const TweenTarget& target) const {
  bool found = false;
  forEach([&](const TweenNode& n) { found = found || n.target.matches(target); });
  return found;
}

bool TweenManager::isTweeningId(const std::string& id) const {
  bool found = false;
  forEach([&](const TweenNode& n) { found = found || n.id == id; });
  return found;
}

int TweenManager::activeCount() const {
  int count = 0;
  // A sequence counts as one, however many tweens it holds.
  forEach([&](const TweenNode&) { ++count; });
  return count;
}

}  // namespace engine
