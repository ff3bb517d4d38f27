#pragma once
// Every tween in a world, created and controlled here and advanced once a frame by World:
//   auto& tw = world().tweens();
//   tw.localMoveY(t, 2.f, 0.3f).setLoops(-1, LoopType::Yoyo);
//   tw.value(0.f, 1.f, 3.f, [this](float v) { updateBar(v); });
//   auto seq = tw.sequence(); seq.append(tw.scale(t, 1.2f, 0.1f)).appendInterval(0.5f).appendCallback(...);
// Transform tweens target the transform's object. A tween made during a frame plays that frame's
// time at the frame's tween step; one made inside the step (from a callback) starts at the next.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/shaped_paths.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"

namespace engine {

class World;
class Transform;
class RectTransform;
class Text;

class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The frame's tween step: scaled tweens play scaledDt, real-time ones unscaledDt. World calls
  // it right after the clock tick with the same frame times the clocks moved by.
  void advance(double scaledDt, double unscaledDt);

  // The ease of tweens created from now on (OutQuad at first). Sequences, punches and shakes
  // start linear regardless.
  void setDefaultEase(Ease ease, EaseParams params = {}) { defaultEase_ = EaseCurve{ease, params, {}}; }
  Ease defaultEase() const { return defaultEase_.ease; }

  // ---- transforms ----
  Tween move(Transform& t, Vec3 to, float seconds);  // world position
  Tween moveX(Transform& t, float to, float seconds);
  Tween moveY(Transform& t, float to, float seconds);
  Tween moveZ(Transform& t, float to, float seconds);
  Tween localMove(Transform& t, Vec3 to, float seconds);
  Tween localMoveX(Transform& t, float to, float seconds);
  Tween localMoveY(Transform& t, float to, float seconds);
  Tween localMoveZ(Transform& t, float to, float seconds);
  Tween scale(Transform& t, Vec3 to, float seconds);  // local scale
  Tween scale(Transform& t, float uniform, float seconds);
  // To a world rotation in euler degrees, turning the shorter way.
  Tween rotate(Transform& t, Vec3 eulerDegrees, float seconds);
  Tween localRotate(Transform& t, Vec3 eulerDegrees, float seconds);
  // By euler degrees about the object's own axes; may turn past 180 (a full spin is {0, 360, 0}).
  Tween rotateBy(Transform& t, Vec3 eulerDegrees, float seconds);
  // Swing away from the local pose and back to it; vibrato counts the swings, elasticity scales
  // the swings past the start (0: none).
  Tween punchPosition(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
  Tween punchScale(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
  Tween punchRotation(Transform& t, Vec3 punchDegrees, float seconds, int vibrato = 10, float elasticity = 1.f);
  // Random jitter of the local pose within +-strength per axis, fading back to it.
  Tween shakePosition(Transform& t, float seconds, Vec3 strength, int vibrato = 10);
  Tween shakeRotation(Transform& t, float seconds, Vec3 strengthDegrees, int vibrato = 10);

  // ---- any value ----
  // From the getter's value when it starts to `end`, through the setter (float, double, int,
  // Vec2, Vec3, Color, Quat).
  template <class T>
  Tween to(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
           float seconds, TweenTarget target = {});
  // A value tween: from a fixed start, handing each value to onValue.
  template <class T>
  Tween value(T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> onValue);
  Tween valueInt(int from, int to, float seconds, std::function<void(int)> onValue);

  // UI properties, reached through the widget's own accessors; target is the widget.
  Tween anchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds,
                  const Object* target);
  Tween fontSize(std::function<float()> get, std::function<void(float)> set, float to, float seconds,
                 const Object* target);
  // The same for the engine's own widgets. Like transform tweens they answer to the widget's
  // object, so pausing or killing that object's tweens reaches them; they end quietly when the
  // widget is destroyed.
  Tween anchorPos(RectTransform& rect, Vec2 to, float seconds);
  Tween fontSize(Text& text, float to, float seconds);

  Sequence sequence();

  // ---- control: tweens at the top level, not those inside sequences; each says how many ----
  // complete: each jumps to its end first, firing its completion. The value tweens are those
  // made by value()/valueInt() and those marked with setValueTween().
  int kill(const TweenTarget& target, bool complete = false);
  int killId(const std::string& id, bool complete = false);
  int killAll(bool complete = false);
  int killValueTweens(bool complete = false);
  int pause(const TweenTarget& target);
  int play(const TweenTarget& target);
  int pauseId(const std::string& id);
  int playId(const std::string& id);
  int pauseAll();
  int playAll();
  int pauseValueTweens();
  int playValueTweens();
  // In play, paused or not.
  bool isTweening(const TweenTarget& target) const;
  bool isTweeningId(const std::string& id) const;
  // Tweens in play at the top level.
  int activeCount() const;

 private:
  template <class T, class Path>
  Tween make(TweenKind kind, EaseCurve ease, std::function<T()> get, std::function<void(T)> set, Path path,
             float seconds, TweenTarget target, T start = T{});
  Tween add(std::shared_ptr<TweenNode> node);
  Log& logRef();
  template <class F>
  void forEach(F&& f) const;
  template <class Match, class Act>
  int apply(Match&& match, Act&& act);

  World& world_;
  EaseCurve defaultEase_{Ease::OutQuad, {}, {}};
  std::vector<std::shared_ptr<TweenNode>> playing_;
  std::vector<std::shared_ptr<TweenNode>> added_;  // start at the next tween step
};

template <class T, class Path>
Tween TweenManager::make(TweenKind kind, EaseCurve ease, std::function<T()> get, std::function<void(T)> set, Path path,
                         float seconds, TweenTarget target, T start) {
  auto node = std::make_shared<PropertyTween<T, Path>>(logRef(), kind, std::move(ease), std::move(get), std::move(set),
                                                       std::move(path), std::move(start));
  node->duration = std::max(0.f, seconds);
  node->target = std::move(target);
  return add(std::move(node));
}

template <class T>
Tween TweenManager::to(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
                       T end, float seconds, TweenTarget target) {
  return make<T>(TweenKind::Property, defaultEase_, std::move(get), std::move(set), LerpPath<T>{end}, seconds,
                 std::move(target));
}

template <class T>
Tween TweenManager::value(T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> onValue) {
  return make<T>(TweenKind::Value, defaultEase_, nullptr, std::move(onValue), LerpPath<T>{to}, seconds, {}, from);
}

}  // namespace engine
