// The same worlds in Bullet, the reference our physics step is measured against.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/physics_scenes.h"

namespace {

struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btMotionState>> motions;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  btRigidBody* player = nullptr;
  bench::PhysicsScene scene;

  explicit BulletWorld(bench::PhysicsScene s) : scene(std::move(s)) {
    world.setGravity({0, -9.81f, 0});
    for (const auto& b : scene.ground) add(b, 0, false);
    for (const auto& b : scene.triggers) add(b, 0, true);
    for (const auto& b : scene.dynamic) add(b, 1, false);
    if (scene.hasPlayer) {
      player = add(scene.player, 0, false);
      player->setCollisionFlags(player->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      player->setActivationState(DISABLE_DEACTIVATION);
    }
    for (int i = 0; i < 30; ++i) step();
  }
  ~BulletWorld() {
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) world.removeCollisionObject(world.getCollisionObjectArray()[i]);
  }
  btRigidBody* add(const bench::BoxDesc& b, float mass, bool trigger) {
    auto shape = std::make_unique<btBoxShape>(btVector3(b.sx / 2, b.sy / 2, b.sz / 2));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btTransform t;
    t.setIdentity();
    t.setOrigin({b.x, b.y, b.z});
    auto motion = std::make_unique<btDefaultMotionState>(t);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, motion.get(), shape.get(), inertia));
    // Our engine keeps every body awake; so must the reference, or it would skip the work.
    body->setActivationState(DISABLE_DEACTIVATION);
    if (trigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addRigidBody(body.get());
    btRigidBody* raw = body.get();
    shapes.push_back(std::move(shape));
    motions.push_back(std::move(motion));
    objects.push_back(std::move(body));
    return raw;
  }
  void step() {
    if (player) {
      btTransform t;
      player->getMotionState()->getWorldTransform(t);
      btVector3 p = t.getOrigin();
      p.setZ(p.z() + scene.playerSpeed * 0.02f);
      if (p.z() > scene.trackLength) p.setZ(0);
      t.setOrigin(p);
      player->getMotionState()->setWorldTransform(t);
    }
    world.stepSimulation(0.02f, 0);
  }
};

void runWorld(benchmark::State& state, bench::PhysicsScene scene) {
  BulletWorld w(std::move(scene));
  for (auto _ : state) w.step();
  state.counters["contacts"] = static_cast<double>(w.dispatcher.getNumManifolds());
}

void BM_RunnerWorld_Bullet(benchmark::State& state) { runWorld(state, bench::runnerScene()); }
void BM_CrowdWorld_Bullet(benchmark::State& state) { runWorld(state, bench::crowdScene()); }

}  // namespace

BENCHMARK(BM_RunnerWorld_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdWorld_Bullet)->Unit(benchmark::kMicrosecond);
