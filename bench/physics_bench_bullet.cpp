// The same worlds in Bullet, the reference our physics step is measured against.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/physics_scenes.h"
#include "engine/physics/step_constants.h"

namespace {

// Builds a Bullet world of boxes from a bench scene and times single fixed steps of it. The
// constructor adds ground, triggers, dynamic boxes and the optional player through add(), then
// runs some steps so that timing starts on a settled scene. runWorld() builds the world outside
// the timed loop and calls step() once per iteration. Each scene runs twice: with Bullet's
// defaults and with sameWork set.
struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bodies hold raw pointers to their shape and motion state; declared last, they are destroyed
  // first.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btMotionState>> motions;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  btRigidBody* player = nullptr;
  bench::PhysicsScene scene;

  // sameWork: Bullet set to what our step does: no rotation, as many solver passes as ours.
  bool sameWork;

  BulletWorld(bench::PhysicsScene s, bool sameWork) : scene(std::move(s)), sameWork(sameWork) {
    world.setGravity({0, -9.81f, 0});
    if (sameWork) world.getSolverInfo().m_numIterations = engine::physics_step::kSolverPasses;
    for (const auto& b : scene.ground) add(b, 0, false);
    for (const auto& b : scene.triggers) add(b, 0, true);
    for (const auto& b : scene.dynamic) add(b, 1, false);
    if (scene.hasPlayer) player = add(scene.player, 1, false);
    for (int i = 0; i < 30; ++i) step();
  }
  ~BulletWorld() {
    // Bodies leave the world before the vectors free them, since the world is destroyed later and
    // would still point at them. Counting down keeps the index valid as the array shrinks.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
      world.removeCollisionObject(world.getCollisionObjectArray()[i]);
  }
  btRigidBody* add(const bench::BoxDesc& b, float mass, bool trigger) {
    // Bullet takes half extents: a box 2 wide is passed as 1.
    auto shape = std::make_unique<btBoxShape>(btVector3(b.sx / 2, b.sy / 2, b.sz / 2));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btTransform t;
    t.setIdentity();
    t.setOrigin({b.x, b.y, b.z});
    auto motion = std::make_unique<btDefaultMotionState>(t);
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, motion.get(), shape.get(), inertia));
    // Our engine keeps every body awake; so must the reference, or it would skip the work.
    body->setActivationState(DISABLE_DEACTIVATION);
    if (sameWork && mass > 0) body->setAngularFactor(0);
    // Or-ing keeps the static flag that mass 0 gave the body. A trigger still gets contact pairs
    // but pushes nothing.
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
      btVector3 v = player->getLinearVelocity();
      // Only the forward speed is forced; x and y keep what gravity and contacts made of them.
      player->setLinearVelocity({v.x(), v.y(), scene.playerSpeed});
      btTransform t = player->getWorldTransform();
      if (t.getOrigin().z() > scene.trackLength) {
        t.setOrigin({t.getOrigin().x(), t.getOrigin().y(), 0});
        player->setWorldTransform(t);
      }
    }
    // With 0 substeps Bullet advances exactly once by the given time, without accumulating or
    // interpolating.
    world.stepSimulation(0.02f, 0);
  }
};

void runWorld(benchmark::State& state, bench::PhysicsScene scene, bool sameWork) {
  BulletWorld w(std::move(scene), sameWork);
  for (auto _ : state) w.step();
  // Read once after the last step: pairs of bodies with a manifold, triggers included, not contact
  // points.
  state.counters["contacts"] = static_cast<double>(w.dispatcher.getNumManifolds());
}

void BM_RunnerWorld_Bullet(benchmark::State& state) { runWorld(state, bench::runnerScene(), false); }
void BM_CrowdWorld_Bullet(benchmark::State& state) { runWorld(state, bench::crowdScene(), false); }
void BM_RunnerWorld_BulletSameWork(benchmark::State& state) { runWorld(state, bench::runnerScene(), true); }
void BM_CrowdWorld_BulletSameWork(benchmark::State& state) { runWorld(state, bench::crowdScene(), true); }

}  // namespace

// A fixed count makes each run cover the same stretch of simulation, as the cost changes while the
// boxes move.
BENCHMARK(BM_RunnerWorld_Bullet)->Iterations(bench::kRunnerSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdWorld_Bullet)->Iterations(bench::kCrowdSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunnerWorld_BulletSameWork)->Iterations(bench::kRunnerSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdWorld_BulletSameWork)->Iterations(bench::kCrowdSteps)->Unit(benchmark::kMicrosecond);
