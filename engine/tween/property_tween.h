#pragma once
// A tween of one value reached through a setter: it reads its start from the getter when it
// starts (after the delay), or keeps a fixed start without one, and a path turns the eased
// progress into the value to set.
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

#include "engine/tween/tween_node.h"
#include "engine/tween/tween_value.h"

namespace engine {

// Straight from the start to an end value (or by a change, when the tween is relative).
template <class T>
struct LerpPath {
  T end;
  T change{};
  void begin(const T& start, bool relative) { change = relative ? end : TweenValue<T>::change(start, end); }
  T at(const T& start, double x) const { return TweenValue<T>::at(start, change, x); }
};

template <class T, class Path>
class PropertyTween final : public TweenNode {
 public:
  PropertyTween(Log& log, TweenKind kind, EaseCurve ease, std::function<T()> get, std::function<void(T)> set, Path path,
                T start = T{})
      : TweenNode(log, kind, std::move(ease)),
        get_(std::move(get)),
        set_(std::move(set)),
        path_(std::move(path)),
        start_(std::move(start)) {}

 protected:
  void begin() override {
    if (get_) {
      try {
        start_ = get_();
      } catch (...) {
        fail("getter");
        return;
      }
    }
    path_.begin(start_, relative);
  }

  void render(int loop, double share, int cycle) override {
    if (!targetAlive()) {
      dropped = true;
      return;
    }
    if (!set_) return;
    try {
      set_(path_.at(start_, progress(loop, share, cycle)));
    } catch (...) {
      fail("setter");
    }
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  Path path_;
  T start_;
};

}  // namespace engine
