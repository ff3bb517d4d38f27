// The small chase and swarm pieces the level data can place.
#include "crowds/chase.h"

#include "crowds/dummy_stickman.h"
#include "crowds/fps_test.h"
#include "crowds/swarm.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace crowdtest {
namespace {

using nlohmann::json;

struct Pieces : test::GameFixture {
  void scene(json objects) { world->loadSceneFromJson("Pieces", {{"objects", objects}}); }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number doesn't lose
    // one: 3.1 s is 155 frames of 0.02 s.
    for (int i = 0; i < static_cast<int>(s * 50 + 0.5); ++i) world->runFrame(0.02);
  }
  int logCount(const std::string& line) {
    int n = 0;
    // Counts lines equal to `line` as a whole; a longer line that only starts with it is not
    // counted.
    for (auto& t : world->log().texts()) n += t == line;
    return n;
  }
  static json body(const char* name, const char* tag, json pos, json extra = json::array()) {
    // Gravity is off so that a body's motion comes from the piece under test and it doesn't fall
    // out of reach. Components in `extra` are added after the collider and the body.
    json comps =
        json::array({{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}, {{"type", "Rigidbody"}, {"useGravity", false}}});
    for (auto& c : extra) comps.push_back(c);
    return {{"name", name}, {"tag", tag}, {"position", pos}, {"components", comps}};
  }
};

TEST_F(Pieces, CharacterSteersAtTheEnemyFigure) {
  scene(json::array(
      {body("Hunter", "Untagged", {0, 0, 0}, json::array({{{"type", "CharacterController3D"}, {"moveSpeed", 3}}})),
       body("Target", "EnemyNo", {0, 0, 20})}));
  seconds(0.1);
  // The target lies straight ahead along z, so the whole moveSpeed of 3 shows up in that one axis.
  EXPECT_NEAR(world->find("Hunter")->getComponent<engine::Rigidbody>()->velocity.z, 3, 1e-4);
}

TEST_F(Pieces, EnemyControllerTakesThePlayerFigureWithIt) {
  scene(json::array(
      {body("Chaser", "EnemyNo", {0, 0, 0}, json::array({{{"type", "EnemyController3D"}, {"moveSpeed", 10}}})),
       body("Figure", "PlayerNo", {0, 0, 4})}));
  // The unit boxes start 4 apart, which leaves a gap of 3; at speed 10 they touch after about 0.3
  // s, well inside the second.
  seconds(1);
  // `find` also returns objects that are switched off, as the trap test below relies on, so null
  // here means the object was destroyed.
  EXPECT_EQ(world->find("Chaser"), nullptr);
  EXPECT_EQ(world->find("Figure"), nullptr);
}

TEST_F(Pieces, CollisionDetectorTakesOutEnemyFigures) {
  json trap = {{"name", "Trap"},
               {"components", json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 2}}},
                                           {{"type", "CollisionDetector"}}})}};
  scene(json::array({trap, body("Enemy", "EnemyNo", {0, 0, 0})}));
  seconds(0.1);
  // Both objects are only switched off and can still be found, unlike the pair in the test above.
  EXPECT_FALSE(world->find("Trap")->activeSelf());
  EXPECT_FALSE(world->find("Enemy")->activeSelf());
}

TEST_F(Pieces, SwarmsArePairedAndWalkToTheirPartners) {
  // This figure is the one both swarms copy. It stands at x 100, well away from where the copies
  // appear.
  json figure = {{"name", "Figure"},
                 {"position", {100, 0, 0}},
                 {"components", json::array({{{"type", "NavMeshAgent"}, {"speed", 2}}, {{"type", "MoveAndDestroy"}}})}};
  // The lambda is called on the spot to build the blue side; the red side is a copy with its name,
  // place, team and size changed.
  json side = [](const char* name, bool isPlayer, int n, float z) {
    return json{
        {"name", name},
        {"position", {0, 0, z}},
        {"components",
         json::array({{{"type", "SwarmAi"}, {"player", "Figure"}, {"sizeToSpawn", n}, {"isPlayer", isPlayer}}})}};
  }("Blue", true, 3, 0);
  json red = side;
  red["name"] = "Red";
  red["position"] = {0, 0, 40};
  red["components"][0]["isPlayer"] = false;
  red["components"][0]["sizeToSpawn"] = 2;
  scene(json::array({figure, {{"name", "Manager"}, {"components", json::array({{{"type", "Manager"}}})}}, side, red}));
  // Long enough for the figures to be there, but short of the pairing at 4 s.
  seconds(3.1);
  auto* m = crowds::Manager::instance(*world).get();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->players.size(), 3u);
  ASSERT_EQ(m->enemies.size(), 2u);
  for (auto& p : m->players) {
    EXPECT_FLOAT_EQ(p->transform().position().y, 0.65f);
    EXPECT_LE(std::abs(p->transform().position().x), 8);
  }
  seconds(2);  // grown, and paired 4 s after the start
  EXPECT_NEAR(m->players[0]->transform().localScale->x, 2, 1e-3);
  // Three against two gives two pairs, and the line is logged once per pair.
  EXPECT_EQ(logCount("SetTargetHere"), 2);
  // Pairing goes by index and in both directions: player 0 aims at enemy 0, and enemy 1 aims back
  // at player 1.
  EXPECT_EQ(m->players[0]->getComponent<crowds::MoveAndDestroy>()->target.get(), m->enemies[0].get());
  EXPECT_EQ(m->enemies[1]->getComponent<crowds::MoveAndDestroy>()->target.get(), m->players[1].get());
  // Unpaired: it keeps its first target, the first child of its spawner.
  EXPECT_EQ(m->players[2]->getComponent<crowds::MoveAndDestroy>()->target.get(), m->players[0].get());
  const float before = engine::distance(m->players[0]->transform().position(), m->enemies[0]->transform().position());
  seconds(1);
  // One agent at speed 2 could close the gap by only 2 in this second. More than 3 is reached only
  // when both partners walk.
  EXPECT_LT(engine::distance(m->players[0]->transform().position(), m->enemies[0]->transform().position()), before - 3);
}

TEST_F(Pieces, StickmanCounterLeavesItselfOut) {
  json stand = {{"name", "Stand"},
                {"components",
                 json::array({{{"type", "DummyStickman"}, {"StickMAn", "Stick"}, {"CounterText", "Stand/Counter"}}})},
                {"children", json::array({{{"name", "Counter"}, {"components", json::array({{{"type", "Text"}}})}},
                                          {{"name", "One"}}})}};
  scene(json::array({{{"name", "Stick"}, {"active", false}}, stand}));
  seconds(0.04);
  auto* text = world->find("Stand/Counter")->getComponent<engine::Text>();
  // The stand has two children, the counter itself and "One", so the count without the counter is
  // 1. Three new stickmen then make it 4.
  EXPECT_EQ(text->text, "1");
  world->find("Stand")->getComponent<crowds::DummyStickman>()->MakeStickman(3);
  EXPECT_EQ(text->text, "4");
}

TEST_F(Pieces, FrameRateShowsTheMeanOverTheInterval) {
  scene(json::array({{{"name", "Fps"}, {"components", json::array({{{"type", "Text"}}, {{"type", "FPSTest"}}})}}}));
  // The 30 frames run must outlast the averaging interval, or the text would not have been written
  // yet. Frames of 0.02 s give a mean of 50.
  seconds(0.6);
  EXPECT_EQ(world->find("Fps")->getComponent<engine::Text>()->text, "FPS = 50.00");
}

}  // namespace
}  // namespace crowdtest
