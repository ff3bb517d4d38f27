// Physics step, stage 5: contact and trigger events, buffered during the step, are delivered.
#include "engine/game_object.h"
#include "engine/physics/body_motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step_constants.h"
#include "engine/world.h"

namespace engine {

Rigidbody* PhysicsWorld::rigidbodyOf(int body) const {
  return body >= 0 ? bodies_[static_cast<size_t>(body)].rb : nullptr;
}

// The collider with that id if it can still be told anything; `destroyed` when it went with
// its object.
Collider* PhysicsWorld::colliderById(uint32_t id, bool& destroyed) const {
  destroyed = false;
  auto it = std::lower_bound(order_.begin(), order_.end(), id,
                             [this](uint32_t slot, uint32_t v) { return entries_[slot].id < v; });
  if (!orderDirty_ && it != order_.end() && entries_[*it].id == id && entries_[*it].c) {
    Collider* c = entries_[*it].c;
    destroyed = !c->alive();
    return destroyed ? nullptr : c;
  }
  for (const Removed& r : removed_)
    if (r.id == id) {
      destroyed = r.destroyed || !r.ref.valid();
      return destroyed ? nullptr : r.ref.get();
    }
  // Live but registered since the order was built (re-enabled in a callback).
  for (const Entry& e : entries_)
    if (e.c && e.id == id) return e.c->alive() ? e.c : nullptr;
  return nullptr;
}

void PhysicsWorld::collectEvents() {
  events_.clear();
  auto makeEvent = [this](Phase phase, const Contact& c, Collider* a, Collider* b, bool live) {
    Event ev{phase, c.trigger, a, b, nullptr, nullptr, c.geometry};
    if (live) {
      int ba = entries_[c.a].body, bb = entries_[c.b].body;
      ev.bodyA = rigidbodyOf(ba);
      ev.bodyB = rigidbodyOf(bb);
      ev.geometry.velocityA = velocityOf(ba);
      ev.geometry.velocityB = velocityOf(bb);
    } else {
      ev.bodyA = a->attachedRigidbody();
      ev.bodyB = b->attachedRigidbody();
    }
    events_.push_back(ev);
  };
  auto ended = [&](const Contact& c) {
    bool goneA, goneB;
    Collider* a = colliderById(static_cast<uint32_t>(c.key >> 32), goneA);
    Collider* b = colliderById(static_cast<uint32_t>(c.key & 0xffffffffu), goneB);
    if (a && b) makeEvent(Phase::Exit, c, a, b, false);
  };
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < contacts_.size()) {
    if (j == contacts_.size() || (i < previous_.size() && previous_[i].key < contacts_[j].key)) {
      ended(previous_[i++]);
    } else if (i == previous_.size() || contacts_[j].key < previous_[i].key) {
      const Contact& c = contacts_[j++];
      makeEvent(Phase::Enter, c, entries_[c.a].c, entries_[c.b].c, true);
    } else {
      const Contact& was = previous_[i++];
      const Contact& c = contacts_[j++];
      if (was.trigger == c.trigger) {
        makeEvent(Phase::Stay, c, entries_[c.a].c, entries_[c.b].c, true);
      } else {
        // Switched between trigger and solid: the old kind of contact ends, the new one begins.
        ended(was);
        makeEvent(Phase::Enter, c, entries_[c.a].c, entries_[c.b].c, true);
      }
    }
  }
  previous_ = contacts_;
  removed_.clear();
}

void PhysicsWorld::deliver(const Event& ev, bool toA) {
  Collider* self = toA ? ev.a : ev.b;
  Collider* other = toA ? ev.b : ev.a;
  if (!self->alive()) return;
  GameObject* objects[2] = {&self->gameObject(), nullptr};
  Rigidbody* ownBody = toA ? ev.bodyA : ev.bodyB;
  if (ownBody && &ownBody->gameObject() != objects[0]) objects[1] = &ownBody->gameObject();
  // Most objects of a crowd or a track have no component that listens: nothing to build.
  for (GameObject*& go : objects)
    if (go && go->contactComponents() == 0) go = nullptr;
  if (!objects[0] && !objects[1]) return;

  // One Collision and its contact list serve every event of a step; a step run from inside a
  // hook gets its own, so the outer delivery's stays as its hooks were told.
  Collision fresh;
  Collision& collision = deliveryDepth_ == 1 ? collision_ : fresh;
  collision.contacts.clear();
  if (!ev.trigger) {
    collision.collider = other;
    collision.rigidbody = toA ? ev.bodyB : ev.bodyA;
    collision.relativeVelocity =
        toA ? ev.geometry.velocityA - ev.geometry.velocityB : ev.geometry.velocityB - ev.geometry.velocityA;
    Vec3 normal = toA ? ev.geometry.normal : -ev.geometry.normal;
    collision.contacts.push_back({ev.geometry.point, normal, -ev.geometry.depth});
  }
  static const char* const kHooks[2][3] = {{"onCollisionEnter", "onCollisionStay", "onCollisionExit"},
                                           {"onTriggerEnter", "onTriggerStay", "onTriggerExit"}};
  const char* hook = kHooks[ev.trigger ? 1 : 0][static_cast<int>(ev.phase)];

  for (GameObject* go : objects) {
    if (!go || go->destroyPending() || !go->activeInHierarchy()) continue;
    // Callbacks may add components: walk a copy. Components are freed only at the end of the
    // frame, so the pointers stay good; one destroyed meanwhile is skipped.
    std::vector<Component*> nestedTargets;
    std::vector<Component*>& targets = deliveryDepth_ == 1 ? deliveryTargets_ : nestedTargets;
    targets.clear();
    for (const auto& comp : go->components())
      if (comp->hasContactHooks()) targets.push_back(comp.get());
    for (size_t i = 0; i < targets.size(); ++i) {
      Component* comp = targets[i];
      if (comp->destroyPending()) continue;
      world_.guard(*comp, hook, [&] {
        if (ev.trigger) {
          switch (ev.phase) {
            case Phase::Enter:
              comp->onTriggerEnter(*other);
              break;
            case Phase::Stay:
              comp->onTriggerStay(*other);
              break;
            case Phase::Exit:
              comp->onTriggerExit(*other);
              break;
          }
        } else {
          switch (ev.phase) {
            case Phase::Enter:
              comp->onCollisionEnter(collision);
              break;
            case Phase::Stay:
              comp->onCollisionStay(collision);
              break;
            case Phase::Exit:
              comp->onCollisionExit(collision);
              break;
          }
        }
      });
    }
  }
}

// A large crowd's objects lie all over the heap, and delivering an event waits on a chain of
// them (collider, object, its component list): fetching them a few events ahead overlaps the
// waits. Components are freed only at the end of a frame, so reading ahead stays in bounds.
void PhysicsWorld::prefetchDelivery(const std::vector<Event>& events, size_t i) {
  constexpr size_t kColliders = 12, kObjects = 6;
  if (i + kColliders < events.size()) {
    const Event& ev = events[i + kColliders];
    __builtin_prefetch(ev.a);
    __builtin_prefetch(ev.b);
  }
  if (i + kObjects < events.size()) {
    const Event& ev = events[i + kObjects];
    for (const Collider* c : {ev.a, ev.b}) {
      const GameObject& go = c->gameObject();
      __builtin_prefetch(&go.components());
      if (go.contactComponents()) __builtin_prefetch(go.components().data());
    }
  }
}

void PhysicsWorld::deliverEvents() {
  // Callbacks may enable, disable or destroy colliders: that only marks the world for the next
  // step, and the list delivered here is this step's own copy.
  ++deliveryDepth_;
  std::vector<Event> nested;
  std::vector<Event>& events = deliveryDepth_ == 1 ? delivering_ : nested;
  events.swap(events_);
  const bool ahead = events.size() >= physics_step::kPrefetchFrom;
  for (size_t i = 0; i < events.size(); ++i) {
    if (ahead) prefetchDelivery(events, i);
    deliver(events[i], true);
    deliver(events[i], false);
  }
  events.clear();
  --deliveryDepth_;
}

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
