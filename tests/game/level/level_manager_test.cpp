/*
 * Checks how a level manager treats collectable numbers by comparing them with the player's value,
 * and what it does with magnets and skies. The fixture builds a small level by hand instead of
 * loading the gameplay scene, and runs one frame before the test acts. Tests then change the
 * player's value or raise the magnet flag, step time or call the manager directly, and read back
 * colours, colliders and flags from the objects.
 */
#include "engine/camera/atmosphere.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/level/assign_parent_material.h"
#include "game/level/collectable_contacts.h"
#include "player/number_value.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kPlain{1, 1, 1, 1};

struct LevelWorld : flowtest::FlowWorld {
  game::LevelManager* level = nullptr;
  player::NumberValue* me = nullptr;

  // Each entry of values becomes a child named N0, N1 and so on, with its renderer on a Figure
  // child and a box collider on itself. The renderer is listed in allnumbers and the number in the
  // level's allNumbers, the two lists that tie the objects to the manager. An empty vector gives a
  // level without collectables.
  void build(int playerValue, std::vector<int> values) {
    auto* p = world->createObject("Player");
    me = p->addComponent<player::NumberValue>();
    me->Value = playerValue;
    auto* lv = world->createObject("Level");
    level = lv->addComponent<game::LevelManager>();
    level->red.color = kRed;
    level->Blue.color = kBlue;
    level->player = me;
    for (size_t i = 0; i < values.size(); ++i) {
      auto* c = world->createObject("N" + std::to_string(i), &lv->transform());
      auto* v = c->addComponent<player::NumberValue>();
      v->Value = values[i];
      auto* figure = world->createObject("Figure", &c->transform());
      auto* r = figure->addComponent<engine::MeshRenderer>();
      r->color = kPlain;
      c->addComponent<game::AssignParentMaterial>()->allnumbers.push_back(r);
      c->addComponent<engine::BoxCollider>();
      level->allNumbers.push_back(v);
    }
    frames(1);
  }
  // The path repeats the names given in build, so i must be an index of the values passed there;
  // the lookup is dereferenced unchecked.
  engine::Color colourOf(size_t i) {
    return world->find("Level/N" + std::to_string(i) + "/Figure")->getComponent<engine::MeshRenderer>()->color;
  }
  engine::GameObject& collectable(size_t i) { return *world->find("Level/N" + std::to_string(i)); }
};

struct ColourCase {
  int player, value;
  bool red;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << "player " << c.player << ", collectable " << c.value; }

// Equality falls on the blue side: 5 against 5 and -3 against -3 are not red, while 6 against 5
// is.
const ColourCase kColours[] = {{5, 6, true}, {5, 5, false},   {5, 4, false},
                               {0, 1, true}, {-3, -3, false}, {100, 2, false}};

class Recolouring : public LevelWorld, public testing::WithParamInterface<ColourCase> {};

TEST_P(Recolouring, LargerIsRedAndSolidOtherwiseBlueAndATrigger) {
  build(GetParam().player, {GetParam().value});
  level->UpdateNumberMaterials();
  // Both channels are compared because the figure starts white: an unpainted one would match red's
  // r of 1 but not its b of 0, and the reverse for blue.
  EXPECT_EQ(colourOf(0).r, GetParam().red ? kRed.r : kBlue.r);
  EXPECT_EQ(colourOf(0).b, GetParam().red ? kRed.b : kBlue.b);
  EXPECT_EQ(collectable(0).getComponent<engine::BoxCollider>()->isTrigger, !GetParam().red);
  EXPECT_TRUE(world->log().contains("UpdateMaterial"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Recolouring, testing::ValuesIn(kColours),
                         [](const testing::TestParamInfo<ColourCase>& i) {
                           // Test names may hold only letters, digits and underscores, so the -3
                           // case cannot use its plain decimal text.
                           return "Player" + test::numberText(i.param.player) + "Collectable" +
                                  test::numberText(i.param.value);
                         });

using LevelManagerFlow = LevelWorld;

TEST_F(LevelManagerFlow, ALevelWithoutCollectablesRecoloursAndMagnetsNothing) {
  build(5, {});
  level->UpdateNumberMaterials();
  level->IsMagnet = true;
  frames(1);
  EXPECT_TRUE(level->IsMagnetIsMagnetCollect);
  seconds(5.1);
  EXPECT_FALSE(level->IsMagnetIsMagnetCollect);
}

TEST_F(LevelManagerFlow, FirstLevelManagerCreatedIsTheInstance) {
  build(1, {});
  auto* other = world->createObject("Other")->addComponent<game::LevelManager>();
  frames(1);
  EXPECT_EQ(game::LevelManager::Instance(*world).get(), level);
  EXPECT_NE(game::LevelManager::Instance(*world).get(), other);
}

// Three levels cover the cases: one with its own atmosphere, whose horizon must survive, one with
// a sky but no atmosphere, which gets one with the default horizon, and one with neither.
TEST_F(LevelManagerFlow, TheLevelsSkyGoesOverheadBesideItsOwnHorizonOrInAnAtmosphereMadeForIt) {
  const engine::Color night{0.04f, 0.08f, 0.2f, 1}, mist{0.2f, 0.3f, 0.5f, 1};
  auto* own = world->createObject("Own");
  own->addComponent<game::LevelManager>()->newSkyboxMaterial.color = night;
  own->addComponent<engine::Atmosphere>()->horizonColor = mist;
  auto* bare = world->createObject("Bare");
  bare->addComponent<game::LevelManager>()->newSkyboxMaterial.name = "Sky";
  bare->getComponent<game::LevelManager>()->newSkyboxMaterial.color = night;
  auto* none = world->createObject("None");
  none->addComponent<game::LevelManager>();
  frames(1);
  ASSERT_NE(own->getComponent<engine::Atmosphere>(), nullptr);
  EXPECT_EQ(own->getComponent<engine::Atmosphere>()->skyColor, night);
  EXPECT_EQ(own->getComponent<engine::Atmosphere>()->horizonColor, mist);
  ASSERT_NE(bare->getComponent<engine::Atmosphere>(), nullptr);
  EXPECT_EQ(bare->getComponent<engine::Atmosphere>()->skyColor, night);
  EXPECT_EQ(bare->getComponent<engine::Atmosphere>()->horizonColor, engine::Atmosphere{}.horizonColor);
  EXPECT_EQ(none->getComponent<engine::Atmosphere>(), nullptr) << "a level naming no sky keeps the camera's";
}

TEST_F(LevelManagerFlow, MagnetGivesTakeableNumbersASphereForFiveSeconds) {
  build(5, {3, 5, 9});
  level->IsMagnet = true;
  frames(1);
  // IsMagnet is a request that one frame consumes; the running magnet is tracked by the other
  // flag.
  EXPECT_FALSE(level->IsMagnet);
  EXPECT_TRUE(level->IsMagnetIsMagnetCollect);
  std::vector<bool> spheres;
  for (size_t i = 0; i < 3; ++i) spheres.push_back(game::hasPickUpSphere(collectable(i)));
  // With the player at 5, the 3 and the 5 are takeable and the 9 is not.
  EXPECT_EQ(spheres, (std::vector<bool>{true, true, false}));
  auto* s = collectable(0).getComponent<engine::SphereCollider>();
  EXPECT_TRUE(s->isTrigger);
  EXPECT_FLOAT_EQ(s->radius, 7.f);

  // The player grows during the magnet: the next recolouring gives the 9 its sphere too.
  me->Value = 10;
  level->UpdateNumberMaterials();
  EXPECT_TRUE(game::hasPickUpSphere(collectable(2)));
  EXPECT_EQ(collectable(0).getComponents<engine::SphereCollider>().size(), 1u) << "no second sphere";

  seconds(5.1);
  EXPECT_FALSE(level->IsMagnetIsMagnetCollect);
  // The 9 is included, although its sphere came later through the recolouring.
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(game::hasPickUpSphere(collectable(i))) << i;
}

TEST_F(LevelManagerFlow, ASphereKeptWhileThePlayerShrinksGoesWhenTheMagnetEnds) {
  build(5, {4});
  level->IsMagnet = true;
  frames(1);
  me->Value = 2;  // the 4 is now too big to take, but keeps the sphere it got
  level->UpdateNumberMaterials();
  EXPECT_TRUE(game::hasPickUpSphere(collectable(0)));
  level->IsMagnet = true;  // a second magnet while the first runs adds no second sphere
  // Back at 5 the player can take the 4 again, so the second magnet really considers it and the
  // count of one means something.
  me->Value = 5;
  frames(1);
  EXPECT_EQ(collectable(0).getComponents<engine::SphereCollider>().size(), 1u);
  // Shrinking again before the end makes the 4 too big, so the removal is tested on a number that
  // no longer qualifies for a sphere.
  me->Value = 2;
  level->MagnetDisAble();
  EXPECT_FALSE(game::hasPickUpSphere(collectable(0))) << "a sphere left behind would take a larger number from afar";
  EXPECT_FALSE(level->allNumbers[0]->IsMagnetActive);
}

}  // namespace
