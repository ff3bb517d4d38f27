#pragma once
// The world's physics: registered colliders and bodies, advanced once per fixed step.
//
// A step: bodies take their pose from their Transform (game code may have moved them), dynamic
// bodies integrate forces and velocity, every collider's world shape is refreshed (static ones
// only when their transform chain or shape fields changed), the broadphase lists touching pairs,
// solid contacts push dynamic bodies out, poses are written back, and then contact events are
// delivered in the order of the colliders' ids. Events are buffered while the step runs, so game
// code may switch objects on and off or destroy them from any contact hook.
//
// Pair rules: colliders of one body never touch; layers must collide in the layer table; a pair
// with a trigger needs a body (dynamic or kinematic) on one side; a solid pair needs a dynamic
// body on one side.
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/moving_grid.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/static_tree.h"
#include "engine/physics/world_shape.h"
#include "engine/ref.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class Transform;
class Component;

// Where two shapes touch: normal from b towards a; depth negative while apart.
struct ContactGeometry {
  Vec3 point;
  Vec3 normal{0, 1, 0};
  float depth = 0;
  Vec3 velocityA, velocityB;
};

class PhysicsWorld {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g) { gravity_ = g; }
  LayerTable& layers() { return layers_; }
  const LayerTable& layers() const { return layers_; }

  void step(float dt);

  // The nearest collider the ray enters within maxDistance, on a layer of layerMask. Shapes are
  // as of the last physics step (colliders enabled since then are included).
  bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
  // Colliders whose shape overlaps the sphere, in id order.
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = ~0u, bool hitTriggers = true);
  // Refreshes every shape from its transform now, for a query right after game code moved things.
  void syncTransforms();

  size_t colliderCount() const { return liveColliders_; }
  size_t bodyCount() const { return bodies_.size(); }
  // Pairs touching after the last step (solid and trigger).
  size_t contactCount() const { return contacts_.size(); }

  // ---- used by Collider and Rigidbody when they are enabled and disabled ----
  void add(Collider& c);
  // `destroyed`: the collider goes with its object, so the pairs it was in end without exits.
  void remove(Collider& c, bool destroyed);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);

 private:
  // One level of a static collider's transform chain as last seen, to notice it moving.
  struct Link {
    const Transform* t;
    const Transform* parent;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct Entry {
    Collider* c = nullptr;
    uint32_t id = 0;
    int body = -1;  // index into bodies_, -1 for static
    int layer = 0;
    bool trigger = false;
    float friction = 0;
    bool mobile = false;  // a static collider that has moved: paired by the grid, not the tree
    bool inTree = false;
    bool known = false;  // shape and snapshot are set
    bool alive = false;  // a body's collider's, when its shape was refreshed this step
    WorldShape shape;
    Aabb box;                  // what the broadphase uses: the shape, swept for fast bodies
    Vec3 center, size;         // the collider's own fields when the snapshot was taken
    uint64_t poseVersion = 0;  // its transform's, when the snapshot was taken
    std::vector<Link> chain;   // looked at only when the version moved: was anything really written?
    // A body's still shapes near it: those whose box meets `reach`, listed from tree build `nearTree`.
    Aabb reach;
    uint64_t nearTree = 0;
    float nearMargin = 0;
    std::vector<uint32_t> near;
  };
  struct Body {
    Rigidbody* rb = nullptr;
    bool dynamic = false;
    bool fast = false;  // moved further than its smallest collider this step
    Vec3 position;
    Quat rotation;
    Vec3 lastPosition;      // where the last step left it
    Vec3 velocity;          // for kinematic bodies: how fast game code moved it
    Vec3 correction;        // pushed out of contacts this step
    float inverseMass = 0;  // the body's, as the step began
    int constraints = 0;
  };
  struct Contact {
    uint64_t key = 0;       // lower id << 32 | higher id
    uint32_t a = 0, b = 0;  // slots; a has the lower id
    bool trigger = false;
    ContactGeometry geometry;
  };
  // A solid contact as the solver sees it: what stays the same over its passes is worked out once.
  struct Solid {
    uint32_t contact;  // index into contacts_
    int bodyA, bodyB;
    float shareA, shareB;  // how much of a push each side takes
    float grip;            // mean friction: the share of the approach speed sliding may lose
    bool boxes;            // two upright boxes
    bool pushes;           // some side can be moved
    int32_t axes;          // two boxes, one turned: their separating axes in solidAxes_; else -1
  };
  struct Removed {
    uint32_t id;
    Ref<Collider> ref;
    bool destroyed;
  };
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    bool trigger;
    Collider* a;
    Collider* b;
    Rigidbody* bodyA;
    Rigidbody* bodyB;
    ContactGeometry geometry;
  };

  void refresh();
  void rebuildOrder();
  void resolveBodies();
  void integrate(float dt);
  void updateShapes();
  void prefetchCollider(size_t i) const;
  void fillBuckets();
  void rebuildTree();
  void listNear(Entry& e);
  void findPairs();
  void testPair(uint32_t ia, uint32_t ib);
  bool sweptTouch(const Entry& a, const Entry& b, Penetration& p) const;
  void solve(float dt);
  Penetration separation(const Entry& a, const Entry& b, const Solid& s) const;
  Vec3 movement(int body) const;
  void moveBody(int body, Vec3 d);
  void changeVelocity(int body, Vec3 dv);
  void writeBack();
  void collectEvents();
  void deliverEvents();
  Collider* colliderById(uint32_t id, bool& destroyed) const;
  Vec3 velocityOf(int body) const;
  Rigidbody* rigidbodyOf(int body) const;
  void deliver(const Event& ev, bool toA);
  void prefetchDelivery(const std::vector<Event>& events, size_t i);

  bool staticMoved(Entry& e) const;
  void snapshot(Entry& e) const;
  int bodyOf(const Entry& e) const;
  bool dynamicBody(int body) const;

  World& world_;
  Vec3 gravity_{0, -9.81f, 0};
  LayerTable layers_;
  float lastDt_ = 0.02f;

  std::vector<Entry> entries_;  // slots; freed slots have no collider and are reused
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> order_;   // live slots by collider id
  std::vector<uint32_t> rank_;    // slot -> position in order_
  std::vector<uint32_t> moving_;  // slots of body colliders and moved static ones
  MovingGrid grid_;
  size_t liveColliders_ = 0;
  uint32_t nextId_ = 1;
  bool orderDirty_ = false;
  bool bodiesDirty_ = false;
  bool treeDirty_ = false;
  bool bucketsDirty_ = true;  // bucketStart_ and bodySlots_ no longer match the order or the bodies
  StaticTree tree_;
  uint64_t treeBuilds_ = 0;

  std::vector<Body> bodies_;

  std::vector<Contact> contacts_;  // touching pairs of this step, by id pair
  std::vector<Contact> previous_;
  std::vector<std::pair<uint64_t, uint32_t>> sortKeys_;  // contacts_' keys and places, for sorting
  std::vector<Contact> sortedContacts_;
  std::vector<Removed> removed_;  // colliders that left since the last step
  std::vector<Event> events_;
  std::vector<Event> delivering_;  // the events being delivered; swapped with events_ to keep both buffers
  int deliveryDepth_ = 0;
  Collision collision_;
  std::vector<uint32_t> bucketStart_;  // bodySlots_[bucketStart_[b] .. bucketStart_[b+1]) are body b's
  std::vector<uint32_t> bodySlots_;
  std::vector<uint32_t> bucketFill_;  // where the next of each body's slots goes
  std::vector<Solid> solids_;         // this step's solid contacts
  std::vector<BoxAxes> solidAxes_;    // their turned box pairs' axes: the solver only moves boxes
  std::vector<Component*> deliveryTargets_;
  std::vector<Aabb> movingBoxes_;  // moving_'s boxes, for the grid
};

}  // namespace engine
