#include <gtest/gtest.h>

#include "tests/engine/physics/physics_world.h"

using engine::Vec3;
using Lines = std::vector<std::string>;

namespace {

class Contacts : public testing::Test, protected test::PhysicsFixture {};

// A kinematic trigger carried through a static box: one enter, a stay per step inside, one exit,
// to both sides, the lower-numbered collider first.
TEST_F(Contacts, TriggerEnterStayExitReachBothSidesOncePerStep) {
  auto* wall = box("Wall", {0, 0, 0}, {1, 1, 1});
  log(wall);
  auto* probe = box("Probe", {-2, 0, 0}, {1, 1, 1}, true);
  body(probe, true);
  log(probe);
  log(probe);  // a second component on the same object hears everything too

  Lines seen;
  for (int i = 0; i < 8; ++i) {
    probe->transform().localPosition.edit().x += 0.5f;
    step();
    Lines l = take();
    seen.push_back(std::to_string(i) + ":" + std::to_string(l.size()) + (l.empty() ? "" : " " + l.front()));
  }
  // Touching from x = -1 (faces meet) to x = 1.
  EXPECT_EQ(seen, (Lines{"0:0", "1:3 Wall.TriggerEnter(Probe)", "2:3 Wall.TriggerStay(Probe)",
                         "3:3 Wall.TriggerStay(Probe)", "4:3 Wall.TriggerStay(Probe)", "5:3 Wall.TriggerStay(Probe)",
                         "6:3 Wall.TriggerExit(Probe)", "7:0"}));
}

TEST_F(Contacts, PairRules) {
  struct Case {
    const char* name;
    bool triggerA, bodyA, kinematicA, triggerB, bodyB;
    bool touches;
  };
  const Case cases[] = {
      {"two static triggers", true, false, false, true, false, false},
      {"static trigger, static solid", true, false, false, false, false, false},
      {"trigger on a kinematic body", true, true, true, false, false, true},
      {"solid on a kinematic body, static solid", false, true, true, false, false, false},
      {"solid on a dynamic body, static solid", false, true, false, false, false, true},
      {"trigger on a dynamic body, static trigger", true, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    test::PhysicsFixture f;
    auto* a = f.box("A", {0, 0, 0}, {1, 1, 1}, c.triggerA);
    if (c.bodyA) f.body(a, c.kinematicA, false);
    f.log(a);
    f.box("B", {0.5f, 0, 0}, {1, 1, 1}, c.triggerB);
    f.step();
    EXPECT_EQ(!f.take().empty(), c.touches) << c.name;
  }
}

TEST_F(Contacts, LayersThatDoNotCollideNeverTouch) {
  auto* a = box("A", {0, 0, 0}, {1, 1, 1}, true);
  body(a, true);
  log(a);
  auto* b = box("B", {0.5f, 0, 0}, {1, 1, 1});
  a->layer = 8;
  b->layer = 9;
  world->physics().layers().setCollision(8, 9, false);
  step();
  EXPECT_TRUE(take().empty());
  world->physics().layers().setCollision(9, 8, true);
  step();
  EXPECT_EQ(take(), (Lines{"A.TriggerEnter(B)"}));
}

// Switching a collider between trigger and solid ends one kind of contact and begins the other.
TEST_F(Contacts, SwitchingTriggerToSolidExitsTheTriggerAndEntersACollision) {
  auto* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
  log(ground);
  auto* cube = box("Cube", {0, 0.5f, 0}, {1, 1, 1});
  body(cube, false, false);
  auto* zone = box("Zone", {0, 0.5f, 0}, {3, 3, 3}, true);
  log(zone);
  step();
  EXPECT_EQ(take(), (Lines{"Ground.CollisionEnter(Cube)", "Zone.TriggerEnter(Cube)"}));
  zone->getComponent<engine::BoxCollider>()->isTrigger = false;
  cube->getComponent<engine::BoxCollider>()->isTrigger = true;
  step();
  EXPECT_EQ(take(), (Lines{"Ground.CollisionExit(Cube)", "Ground.TriggerEnter(Cube)", "Zone.TriggerStay(Cube)"}));
}

// Colliders switched off or destroyed from inside a callback: the world stays sound, the pair
// ended by deactivation is reported as an exit to the side still active, a destroyed one is not.
TEST_F(Contacts, DeactivatingOrDestroyingFromACallback) {
  auto* player = box("Player", {0, 0, 0}, {1, 1, 1}, true);
  body(player, true);
  test::ContactLog* playerLog = log(player);
  auto* gate = box("Gate", {0, 0, 0.5f}, {1, 1, 1});
  auto* coin = box("Coin", {0, 0, -0.5f}, {1, 1, 1});
  playerLog->react = [&](const char* hook, engine::Collider& other) {
    if (std::string(hook) != "TriggerEnter") return;
    if (other.gameObject().name == "Gate") other.gameObject().setActive(false);
    if (other.gameObject().name == "Coin") world->destroy(&other.gameObject());
  };
  step();
  EXPECT_EQ(take(), (Lines{"Player.TriggerEnter(Gate)", "Player.TriggerEnter(Coin)"}));
  step();
  EXPECT_EQ(take(), (Lines{"Player.TriggerExit(Gate)"}));
  step();
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(world->physics().colliderCount(), 1u);
  gate->setActive(true);  // comes back where it was: a new contact
  step();
  EXPECT_EQ(take(), (Lines{"Player.TriggerEnter(Gate)"}));
  (void)coin;
}

TEST_F(Contacts, ExceptionInAHookIsLoggedAndTheOtherSideStillHears) {
  auto* a = box("A", {0, 0, 0}, {1, 1, 1}, true);
  body(a, true);
  log(a)->react = [](const char*, engine::Collider&) { throw std::runtime_error("boom"); };
  log(box("B", {0.5f, 0, 0}, {1, 1, 1}));
  step();
  EXPECT_EQ(take(), (Lines{"A.TriggerEnter(B)", "B.TriggerEnter(A)"}));
  bool logged = false;
  for (const auto& line : world->log().lines()) logged = logged || line.text.find("boom") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(Contacts, AFastBodyDoesNotSkipAThinTrigger) {
  log(box("Line", {0, 0, 5}, {4, 4, 0.1f}, true));
  auto* bullet = sphere("Bullet", {0, 0, 0}, 0.2f);
  body(bullet, false, false)->velocity = {0, 0, 400};  // 8 units a step
  step();
  EXPECT_EQ(take(), (Lines{"Line.TriggerEnter(Bullet)"}));
}

// Hooks that run a physics step of their own: the outer delivery goes on with its own events and
// contact data, to every component, step after step (the buffers are reused between steps).
TEST_F(Contacts, AStepRunFromAHookLeavesTheOuterDeliveryWhole) {
  auto* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto* crate = box("Crate", {0, 0.45f, 0}, {1, 1, 1});
  body(crate, false, true);
  auto* first = log(crate);
  auto* second = log(crate);
  log(ground);
  int nested = 0;
  first->react = [&](const char* hook, engine::Collider&) {
    if (std::string(hook) == "CollisionStay" && nested++ < 3) world->physics().step(0.02f);
  };
  for (int i = 0; i < 5; ++i) step();
  ASSERT_FALSE(second->collisions.empty());
  ASSERT_EQ(first->collisions.size(), second->collisions.size());
  for (size_t i = 0; i < second->collisions.size(); ++i) {
    const engine::Collision& c = second->collisions[i];
    EXPECT_EQ(c.collider->gameObject().name, "Ground") << i;
    ASSERT_EQ(c.contacts.size(), 1u) << i;
    EXPECT_EQ(c.contacts[0].normal, (Vec3{0, 1, 0})) << i;
  }
  EXPECT_GE(nested, 3);
}

}  // namespace

namespace {

class ExitOnly : public engine::Component {
 public:
  std::vector<std::string>* lines = nullptr;
  void onTriggerExit(engine::Collider& o) override { lines->push_back("exit " + o.gameObject().name); }
};
class QuietLog : public test::ContactLog {};  // hooks come from its base
class NoHooks : public engine::Component {
 public:
  void update() override {}
};

// Contacts are told only to types that override a hook, whichever hook and however inherited.
TEST(ContactHooks, TypesOverridingAnyHookAreToldAndOthersSkipped) {
  test::PhysicsFixture f;
  engine::TypeRegistry& types = f.world->types();
  EXPECT_TRUE(types.add<ExitOnly>().hasContactHooks);
  EXPECT_TRUE(types.add<QuietLog>().hasContactHooks);
  EXPECT_FALSE(types.add<NoHooks>().hasContactHooks);
  EXPECT_FALSE(types.require<engine::BoxCollider>().hasContactHooks);

  auto* wall = f.box("Wall", {0, 0, 0}, {1, 1, 1});
  wall->addComponent<NoHooks>();
  wall->addComponent<ExitOnly>()->lines = &f.lines;
  wall->addComponent<QuietLog>()->lines = &f.lines;
  auto* probe = f.box("Probe", {0, 0, 0}, {1, 1, 1}, true);
  f.body(probe, true);
  f.step();
  EXPECT_EQ(f.take(), (Lines{"Wall.TriggerEnter(Probe)"}));
  probe->transform().localPosition = Vec3{5, 0, 0};
  f.step();  // the path swept through the wall still touches it
  f.take();
  f.step();
  EXPECT_EQ(f.take(), (Lines{"exit Probe", "Wall.TriggerExit(Probe)"}));
}

}  // namespace

namespace {

// Which objects listen is kept as components come and go: a listener added by another's hook
// hears the rest of that very step, and destroying one of two listeners leaves the other.
TEST(ContactHooks, ListenersAddedOrDestroyedOnTheWayAreHeardFromThen) {
  test::PhysicsFixture f;
  auto* probe = f.box("Probe", {0, 0, 0}, {1, 1, 1}, true);
  f.body(probe, true);
  auto* wall = f.box("Wall", {0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(wall->contactComponents(), 0u);
  test::ContactLog* first = nullptr;
  test::ContactLog* second = nullptr;
  f.log(probe)->react = [&](const char* hook, engine::Collider& other) {
    if (std::string(hook) != "TriggerEnter") return;
    first = f.log(&other.gameObject());
    second = f.log(&other.gameObject());
  };
  f.step();
  EXPECT_EQ(f.take(), (Lines{"Probe.TriggerEnter(Wall)", "Wall.TriggerEnter(Probe)", "Wall.TriggerEnter(Probe)"}));
  EXPECT_EQ(wall->contactComponents(), 2u);
  f.world->destroy(first);
  f.step();
  EXPECT_EQ(f.take(), (Lines{"Probe.TriggerStay(Wall)", "Wall.TriggerStay(Probe)"}));
  EXPECT_EQ(wall->contactComponents(), 1u);
  f.world->destroy(second);
  f.world->destroy(second);  // twice: counted once
  f.step();
  EXPECT_EQ(f.take(), (Lines{"Probe.TriggerStay(Wall)"}));
  EXPECT_EQ(wall->contactComponents(), 0u);
}

}  // namespace
