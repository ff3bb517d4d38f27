#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween: it has its own delay,
// loops, ease (linear unless set) and callbacks, and drives the tweens inside it, which no longer
// play on their own.
#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine {

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(Log& log);

  // Each returns false, leaving the sequence as it was, when the tween cannot go inside: it is
  // already playing, inside a sequence, finished, or contains this sequence. A nested tween's
  // delay becomes a gap before it, and an endless one plays once.
  bool append(const std::shared_ptr<TweenNode>& child);
  bool join(const std::shared_ptr<TweenNode>& child);  // at the start of the last thing placed
  bool insert(double at, const std::shared_ptr<TweenNode>& child);
  bool prepend(const std::shared_ptr<TweenNode>& child);
  void appendInterval(double seconds);
  void prependInterval(double seconds);
  void appendCallback(std::function<void()> f) { insertCallback(duration, std::move(f)); }
  void insertCallback(double at, std::function<void()> f);

  void resetRun() override;
  bool contains(const TweenNode* node) const override;

 protected:
  void begin() override {}
  void render(int loop, double share, int cycle) override;

 private:
  struct Entry {
    double at;
    std::shared_ptr<TweenNode> node;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };

  bool adopt(const std::shared_ptr<TweenNode>& child);
  void place(Entry e);
  void shiftAll(double seconds);
  void sweepForward(double to, int cycle);
  void sweepBackward(double to, int cycle);
  void checkChild(const TweenNode& child);

  std::vector<Entry> entries_;  // by start time; equal times in the order they were placed
  double lastStart_ = 0;
  double head_ = 0;  // playhead within the current loop, in seconds
  int headLoop_ = 0;
  int headCycle_ = 0;
};

}  // namespace engine
