#pragma once
// What a tween animates, for control by target and to notice when it is destroyed. Transforms
// stand for their object, so kill(transform()) and kill(gameObject()) reach the same tweens.
#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

struct TweenTarget {
  const void* key = nullptr;
  std::shared_ptr<LifeToken> life;  // null: lives as long as the tween

  TweenTarget() = default;
  TweenTarget(const void* k, std::shared_ptr<LifeToken> token) : key(k), life(std::move(token)) {}
  TweenTarget(const Object* o) : key(o), life(o ? o->lifeToken() : nullptr) {}
  TweenTarget(const Object& o) : TweenTarget(&o) {}
  TweenTarget(const Transform& t) : TweenTarget(&t.gameObject()) {}
  TweenTarget(const Transform* t) : TweenTarget(t ? &t->gameObject() : nullptr) {}

  bool alive() const { return !life || life->alive; }
  // A destroyed target no longer matches, even when a new object reuses its address.
  bool matches(const TweenTarget& other) const { return key && key == other.key && alive() && other.alive(); }
};

}  // namespace engine
