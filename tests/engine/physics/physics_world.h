/*
 * Builds small physics scenes in code and turns contact callbacks into lines of text that tests
 * compare. PhysicsFixture owns the world and the shared list of lines; its helpers create objects,
 * and log() attaches a ContactLog pointing at that list. A test then calls step() to run frames
 * and take() to collect what was heard since the last take(). Lines from different objects land in
 * one list, so their order is the order in which the hooks ran.
 */
#pragma once
// A world with physics objects made in code, and a component that writes down every contact hook.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/register_engine_types.h"

namespace test {

class ContactLog : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ContactLog";
  // Not owned. While it is null nothing is written, but react still runs.
  std::vector<std::string>* lines = nullptr;
  // Runs inside a hook, for changes made from callbacks.
  std::function<void(const char* hook, engine::Collider& other)> react;
  // Copies of what the collision hooks received, kept across steps; take() does not clear them,
  // and trigger hooks add nothing here.
  std::vector<engine::Collision> collisions;

  void onTriggerEnter(engine::Collider& o) override { note("TriggerEnter", o); }
  void onTriggerStay(engine::Collider& o) override { note("TriggerStay", o); }
  void onTriggerExit(engine::Collider& o) override { note("TriggerExit", o); }
  void onCollisionEnter(const engine::Collision& c) override { hit("CollisionEnter", c); }
  void onCollisionStay(const engine::Collision& c) override { hit("CollisionStay", c); }
  void onCollisionExit(const engine::Collision& c) override { hit("CollisionExit", c); }

  static void reflect(engine::TypeBuilder<ContactLog>&) {}

 private:
  // Stores the collision before note() runs react, so a react that steps the world again finds
  // this one already recorded.
  void hit(const char* hook, const engine::Collision& c) {
    collisions.push_back(c);
    note(hook, *c.collider);
  }
  // Writes a line such as "Wall.TriggerEnter(Probe)", own object first. The line goes in before
  // react, so events caused by react come after it, and both names are read before react can
  // change either object.
  void note(const char* hook, engine::Collider& other) {
    if (lines) lines->push_back(gameObject().name + "." + hook + "(" + other.gameObject().name + ")");
    if (react) react(hook, other);
  }
};

struct PhysicsFixture {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  std::vector<std::string> lines;

  PhysicsFixture() {
    // ContactLog is registered along with the engine's types before any object is made, so log()
    // can add it by type.
    engine::registerEngineTypes(world->types());
    world->types().add<ContactLog>();
    world->loadSceneFromJson("Test", {{"objects", nlohmann::json::array()}});
  }
  engine::GameObject* box(const std::string& name, engine::Vec3 at, engine::Vec3 size, bool trigger = false) {
    engine::GameObject* go = world->createObject(name);
    go->transform().localPosition = at;
    auto* c = go->addComponent<engine::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return go;
  }
  engine::GameObject* sphere(const std::string& name, engine::Vec3 at, float radius, bool trigger = false) {
    engine::GameObject* go = world->createObject(name);
    go->transform().localPosition = at;
    auto* c = go->addComponent<engine::SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return go;
  }
  engine::Rigidbody* body(engine::GameObject* go, bool kinematic = false, bool gravity = true) {
    auto* rb = go->addComponent<engine::Rigidbody>();
    rb->isKinematic = kinematic;
    rb->useGravity = gravity;
    return rb;
  }
  ContactLog* log(engine::GameObject* go) {
    auto* l = go->addComponent<ContactLog>();
    l->lines = &lines;
    return l;
  }
  // One frame of exactly one fixed step.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world->runFrame(engine::Time::kFixedDeltaTime);
  }
  std::vector<std::string> take() {
    // Swapping empties the member in place, so the pointers held by the logs stay valid.
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
};

}  // namespace test
