// The tweens of a transform's pose. Each targets the transform's object, whose destruction
// ends them before their setters could touch it.
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/world.h"

namespace engine {

namespace {

// Punches and shakes use this instead of defaultEase_, because their waves already shape and fade
// the motion themselves.
EaseCurve linear() { return EaseCurve{Ease::Linear, {}, {}}; }

// One axis of a vector property, read and written through the whole vector.
template <class Get, class Set>
std::pair<std::function<float()>, std::function<void(float)>> axisOf(Get get, Set set, int axis) {
  return {[get, axis] { return get()[axis]; },
          [get, set, axis](float v) {
            // The vector is read afresh for each write, so changes made to the other two axes in
            // the meantime are kept instead of being reset to their starting values.
            Vec3 p = get();
            p[axis] = v;
            set(p);
          }};
}

}  // namespace

// setPosition converts through the parent as it stands at each step, so `to` stays a world
// position even when the parent moves during the tween.
Tween TweenManager::move(Transform& t, Vec3 to, float seconds) {
  Transform* tr = &t;
  return make<Vec3>(
      TweenKind::Property, defaultEase_, [tr] { return tr->position(); }, [tr](Vec3 v) { tr->setPosition(v); },
      LerpPath<Vec3>{to}, seconds, t);
}

// A child's world position is derived and has no x to write alone, so one axis goes through the
// whole vector.
Tween TweenManager::moveX(Transform& t, float to, float seconds) {
  Transform* tr = &t;
  auto [get, set] = axisOf([tr] { return tr->position(); }, [tr](Vec3 v) { tr->setPosition(v); }, 0);
  return make<float>(TweenKind::Property, defaultEase_, get, set, LerpPath<float>{to}, seconds, t);
}

Tween TweenManager::moveY(Transform& t, float to, float seconds) {
  Transform* tr = &t;
  auto [get, set] = axisOf([tr] { return tr->position(); }, [tr](Vec3 v) { tr->setPosition(v); }, 1);
  return make<float>(TweenKind::Property, defaultEase_, get, set, LerpPath<float>{to}, seconds, t);
}

Tween TweenManager::moveZ(Transform& t, float to, float seconds) {
  Transform* tr = &t;
  auto [get, set] = axisOf([tr] { return tr->position(); }, [tr](Vec3 v) { tr->setPosition(v); }, 2);
  return make<float>(TweenKind::Property, defaultEase_, get, set, LerpPath<float>{to}, seconds, t);
}

// Works in the parent's space, so a moving parent carries the object along during the tween.
Tween TweenManager::localMove(Transform& t, Vec3 to, float seconds) {
  Transform* tr = &t;
  return make<Vec3>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localPosition; }, [tr](Vec3 v) { tr->localPosition = v; },
      LerpPath<Vec3>{to}, seconds, t);
}

// A local axis is a real field, so it is edited in place and the other axes are not touched.
Tween TweenManager::localMoveX(Transform& t, float to, float seconds) {
  Transform* tr = &t;
  return make<float>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localPosition->x; },
      [tr](float v) { tr->localPosition.edit().x = v; }, LerpPath<float>{to}, seconds, t);
}

// For a relative tween LerpPath takes `to` as the change itself: from y = 3, a `to` of 5 means a
// change of 5, not of 2.
Tween TweenManager::localMoveY(Transform& t, float to, float seconds) {
  Transform* tr = &t;
  return make<float>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localPosition->y; },
      [tr](float v) { tr->localPosition.edit().y = v; }, LerpPath<float>{to}, seconds, t);
}

Tween TweenManager::localMoveZ(Transform& t, float to, float seconds) {
  Transform* tr = &t;
  return make<float>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localPosition->z; },
      [tr](float v) { tr->localPosition.edit().z = v; }, LerpPath<float>{to}, seconds, t);
}

// Only the local scale is driven: a `to` of 2 under a parent scaled by 3 ends at 6 in the world.
Tween TweenManager::scale(Transform& t, Vec3 to, float seconds) {
  Transform* tr = &t;
  return make<Vec3>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localScale; }, [tr](Vec3 v) { tr->localScale = v; },
      LerpPath<Vec3>{to}, seconds, t);
}

Tween TweenManager::scale(Transform& t, float uniform, float seconds) {
  return scale(t, Vec3{uniform, uniform, uniform}, seconds);
}

// The angles become one quaternion here, so full turns are lost: 450 degrees ends the same way as
// 90. rotateBy keeps them.
Tween TweenManager::rotate(Transform& t, Vec3 eulerDegrees, float seconds) {
  Transform* tr = &t;
  return make<Quat>(
      TweenKind::Property, defaultEase_, [tr] { return tr->rotation(); }, [tr](Quat q) { tr->setRotation(q); },
      LerpPath<Quat>{Quat::euler(eulerDegrees)}, seconds, t);
}

Tween TweenManager::localRotate(Transform& t, Vec3 eulerDegrees, float seconds) {
  Transform* tr = &t;
  return make<Quat>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localRotation; }, [tr](Quat q) { tr->localRotation = q; },
      LerpPath<Quat>{Quat::euler(eulerDegrees)}, seconds, t);
}

// SpinPath scales the angles before building the quaternion, so 720 degrees makes two turns. Its
// begin ignores the relative flag: the turn is added to the start either way.
Tween TweenManager::rotateBy(Transform& t, Vec3 eulerDegrees, float seconds) {
  Transform* tr = &t;
  return make<Quat>(
      TweenKind::Property, defaultEase_, [tr] { return tr->localRotation; }, [tr](Quat q) { tr->localRotation = q; },
      SpinPath{eulerDegrees}, seconds, t);
}

// Each step writes the start plus an offset, replacing whatever else moved the object locally
// meanwhile. At the end the fade makes the offset zero, so the object returns to its start.
Tween TweenManager::punchPosition(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
  Transform* tr = &t;
  return make<Vec3>(
      TweenKind::Property, linear(), [tr] { return tr->localPosition; }, [tr](Vec3 v) { tr->localPosition = v; },
      WavePath<Vec3, PunchWave>{PunchWave{punch, vibrato, elasticity}}, seconds, t);
}

// The punch is added to the scale, not multiplied: from 1, a punch of 0.2 with vibrato 10 first
// peaks at 1.19.
Tween TweenManager::punchScale(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
  Transform* tr = &t;
  return make<Vec3>(
      TweenKind::Property, linear(), [tr] { return tr->localScale; }, [tr](Vec3 v) { tr->localScale = v; },
      WavePath<Vec3, PunchWave>{PunchWave{punch, vibrato, elasticity}}, seconds, t);
}

Tween TweenManager::punchRotation(Transform& t, Vec3 punchDegrees, float seconds, int vibrato, float elasticity) {
  Transform* tr = &t;
  return make<Quat>(
      TweenKind::Property, linear(), [tr] { return tr->localRotation; }, [tr](Quat q) { tr->localRotation = q; },
      WavePath<Quat, PunchWave>{PunchWave{punchDegrees, vibrato, elasticity}}, seconds, t);
}

// The random points are drawn when this is called, not when the tween starts. A vibrato of 10
// takes 3 * 9 = 27 numbers from the world's generator, so adding a shake shifts what later draws
// return.
Tween TweenManager::shakePosition(Transform& t, float seconds, Vec3 strength, int vibrato) {
  Transform* tr = &t;
  return make<Vec3>(
      TweenKind::Property, linear(), [tr] { return tr->localPosition; }, [tr](Vec3 v) { tr->localPosition = v; },
      WavePath<Vec3, ShakeWave>{ShakeWave::make(strength, vibrato, world_.random())}, seconds, t);
}

// The strength bounds each euler angle in degrees, and this call draws from the world's generator
// too.
Tween TweenManager::shakeRotation(Transform& t, float seconds, Vec3 strengthDegrees, int vibrato) {
  Transform* tr = &t;
  return make<Quat>(
      TweenKind::Property, linear(), [tr] { return tr->localRotation; }, [tr](Quat q) { tr->localRotation = q; },
      WavePath<Quat, ShakeWave>{ShakeWave::make(strengthDegrees, vibrato, world_.random())}, seconds, t);
}

}  // namespace engine
