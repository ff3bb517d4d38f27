#pragma once
// One tween or sequence in play: its timing (delay, duration, loops), its callbacks and its
// playhead. Game code holds Tween handles (tween.h); the TweenManager owns the nodes and a
// sequence owns the nodes inside it.
#include <functional>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"

namespace engine {

class Log;

// Frame times may come rounded to floats; a microsecond of slack keeps 60 frames of 1/60 s a full
// second when tweens and sequences compare times.
inline constexpr double kTweenTimeSlack = 1e-6;

enum class LoopType {
  Restart,      // each loop plays from the start again
  Yoyo,         // every second loop plays backwards
  Incremental,  // each loop goes on from where the last one ended, by the same change
};

// Value tweens are the ones made by value()/valueInt(): they pause and die as a group, which
// other tweens can join (TweenControls::setValueTween).
enum class TweenKind { Property, Value, Sequence };

class TweenNode {
 public:
  TweenNode(Log& log, TweenKind k, EaseCurve curve)
      : kind(k), valueTween(k == TweenKind::Value), ease(std::move(curve)), log_(log) {}
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // ---- settings ----
  const TweenKind kind;
  bool valueTween;  // reached by pauseValueTweens() and the like
  float duration = 0;
  float delay = 0;  // before the first loop only
  int loops = 1;    // -1 plays forever
  LoopType loopType = LoopType::Restart;
  EaseCurve ease;
  bool unscaledTime = false;
  bool relative = false;  // the end value is a change from the start
  std::string id;
  TweenTarget target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // ---- state ----
  bool paused = false;
  bool nested = false;    // inside a sequence, which drives it
  bool started = false;   // read its start values (after the delay)
  bool finished = false;  // played its last loop
  bool dropped = false;   // ended quietly: its target was destroyed or its setter failed
  bool killed = false;    // out of play; the manager forgets it after the frame
  double delayPlayed = 0;
  double position = 0;  // seconds played after the delay, over all loops
  int loopsDone = 0;

  bool inPlay() const { return !killed && !dropped; }
  bool targetAlive() const { return target.alive(); }
  // -1 when it loops forever; a tween without duration plays its loops at once, and only once
  // when they are endless.
  int loopCount() const;
  double fullDuration() const;
  // How far one whole run moves its value, in changes: where the next incremental loop of an
  // enclosing sequence carries on from.
  double changePerRun() const;

  // Counts the delay down, then plays dt further (tweens at the top level).
  void advance(double dt);
  // Moves the playhead to `time` seconds after the delay, either way, applying the value there and
  // firing what it passes.
  void moveTo(double time, int cycle);
  // Plays to the end at once; to the end of the current loop when it loops forever.
  void finishNow();
  // Out of play; onKill runs unless it ended quietly.
  void kill(bool complete);
  // Plays again from zero in a new cycle of an incremental sequence, keeping its start values.
  virtual void resetRun();
  // Whether `node` is this one or inside it.
  virtual bool contains(const TweenNode* node) const { return node == this; }

  void warn(const std::string& text) const;

 protected:
  virtual void begin() = 0;
  // Applies the value at `share` (0..1) of loop `loop`.
  virtual void render(int loop, double share, int cycle) = 0;

  // The eased share of a loop, mirrored on the backward loops of a yoyo.
  double easedShare(int loop, double share) const;
  // Eased progress in changes, counting the loops and cycles an incremental tween has added.
  double progress(int loop, double share, int cycle) const;
  void fire(const std::function<void()>& f, const char* what);
  // Logs the exception being handled and ends the tween quietly.
  void fail(const char* what);
  std::string describe(const char* what) const;

  Log& log_;

 private:
  void call(const std::function<void()>& f, const char* what);
};

}  // namespace engine
