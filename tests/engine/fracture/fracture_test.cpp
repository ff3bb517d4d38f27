// The shatter stand-in: an object is replaced by fragments thrown apart with physics.
#include "engine/fracture/fracture.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

namespace {

// Gives each test a fresh world with a Fracture component and a red Wall centred at (0, 2, 10),
// which is the object to shatter.
struct FractureWorld : testing::Test {
  engine::World world;
  engine::Fracture* fracture = nullptr;
  engine::GameObject* target = nullptr;

  void SetUp() override {
    engine::registerEngineTypes(world.types());
    // Fracture is added apart from the engine's own types, and before the load, because the scene
    // names it by type.
    world.types().add<engine::Fracture>();
    // The number of braces matters: nlohmann::json turns a list of pairs that each start with a
    // string into an object and other lists into arrays. The extra pair around a component makes
    // "components" an array.
    world.loadSceneFromJson(
        "S", {{"objects",
               {{{"name", "Fracture"}, {"components", {{{"type", "Fracture"}}}}},
                {{"name", "Wall"},
                 {"position", {0, 2, 10}},
                 {"scale", {4, 2, 1}},
                 {"components",
                  {{{"type", "MeshFilter"}, {"mesh", "box"}}, {{"type", "MeshRenderer"}, {"color", "#ff0000"}}}}}}}});
    fracture = world.findObjectOfType<engine::Fracture>();
    target = world.find("Wall");
  }
};

// Counts within the range are made as asked. Outside it they are clamped: 0 still gives one
// fragment, and 100000 gives kMaxFragments.
struct CountCase {
  int asked, made;
};
// GoogleTest finds this by argument lookup and uses it to print the case in place of raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.asked << " asked"; }

struct FragmentCount : FractureWorld, testing::WithParamInterface<CountCase> {};

TEST_P(FragmentCount, MakesTheTargetCountWithinItsRange) {
  fracture->targetFragmentCount = GetParam().asked;
  auto parts = fracture->explode(*target);
  EXPECT_EQ(static_cast<int>(parts.size()), GetParam().made);
  // The target is switched off and not destroyed, so the pointer to it stays usable after the
  // explosion.
  EXPECT_FALSE(target->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, FragmentCount,
                         testing::Values(CountCase{3, 3}, CountCase{15, 15}, CountCase{50, 50}, CountCase{0, 1},
                                         CountCase{100000, engine::Fracture::kMaxFragments}),
                         [](const testing::TestParamInfo<CountCase>& i) {
                           // The asked counts differ from case to case, which keeps the names
                           // unique as GoogleTest requires.
                           return "Asked" + test::numberText(i.param.asked);
                         });

TEST_F(FractureWorld, FragmentsFlyOutwardWithTheForceFadingOverTheRadiusAndGoLater) {
  fracture->targetFragmentCount = 8;
  fracture->force = 10;
  fracture->radius = 100;
  fracture->fragmentLifetime = 1;
  auto parts = fracture->explode(*target);
  const engine::Vec3 centre{0, 2, 10};
  // No frame has run since the explosion, so these are the launch velocities, before gravity or
  // contacts change them.
  for (auto* p : parts) {
    auto* body = p->getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(p->getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(p->getComponent<engine::MeshRenderer>()->color, target->getComponent<engine::MeshRenderer>()->color);
    const engine::Vec3 away = p->transform().position() - centre;
    EXPECT_GT(engine::dot(body->velocity, away), 0);  // outward
    EXPECT_LE(body->velocity.length(), 10.f);
    EXPECT_GT(body->velocity.length(), 9.f);  // the fade over 100 units is slight this close
  }
  // 50 frames are about 0.83 s, short of the lifetime of 1 s, so parts[0] may still be used. The
  // next 20 bring it to about 1.17 s, and from there the fragment is looked up by name because the
  // pointer may dangle.
  for (int i = 0; i < 50; ++i) world.runFrame(1.0 / 60);
  EXPECT_GT(parts[0]->transform().position().y, -100.f);
  for (int i = 0; i < 20; ++i) world.runFrame(1.0 / 60);
  EXPECT_EQ(world.find(target->name + "_Fragment0"), nullptr);
}

}  // namespace
