// The clash: both crowds come out into their spirals, fight one for one through the figures'
// physics contacts, and the level completes or fails once.
#include <cmath>

#include "crowds/enemy.h"
#include "crowds/player.h"
#include "engine/anim/animator.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "tests/crowds/crowd_world.h"
#include "tests/support/case_names.h"

namespace crowdtest {
namespace {

struct Clash : CrowdWorld {};

TEST_F(Clash, CrowdsSpawnHiddenWithinTheirRanges) {
  load(clashLevel(), 5, json::object(), false);
  auto& p = players();
  auto& e = enemies();
  // The sizes vary within these ranges, so the checks below compare with `spawnClone` and not with
  // a fixed number. The lower bounds matter to other tests: `keep` can only shrink a crowd, so 50
  // players and 30 enemies are the most they can rely on.
  EXPECT_GE(p.spawnClone, 50);
  EXPECT_LE(p.spawnClone, 64);
  EXPECT_GE(e.spawnClone, 30);
  EXPECT_LE(e.spawnClone, 48);
  EXPECT_EQ(p.AllEnemies.size(), static_cast<size_t>(p.spawnClone));
  EXPECT_EQ(e.AllEnemies.size(), static_cast<size_t>(e.spawnClone));
  EXPECT_EQ(logCount("Players" + std::to_string(p.spawnClone)), 1);
  EXPECT_EQ(logCount("Enemies" + std::to_string(e.spawnClone)), 1);
  for (auto& f : p.AllEnemies) {
    EXPECT_FALSE(f->activeSelf());
    EXPECT_EQ(&f->transform().parent()->gameObject(), track("Clash/Players"));
    EXPECT_NEAR(f->transform().eulerAngles().y, 180, 1e-3);
  }
  EXPECT_TRUE(track("Clash/Enemies/Banner")->activeSelf());  // the one display entry
}

struct SpiralCase {
  const char* name;
  int figure;
  // This is the square root of the figure's index: figure 49 stands at 7 times Distance, which is
  // 4.9 for a Distance of 0.7.
  float radii;  // distance from the crowd's root in units of Distance
};

struct Spiral : CrowdWorld, testing::WithParamInterface<SpiralCase> {};

TEST_P(Spiral, FiguresWalkOutToTheSunflower) {
  const SpiralCase& c = GetParam();
  const float distance = 0.7f, radius = 2.4f;
  load(clashLevel({{"Players/PlayerCrowd", {{"Distance", distance}, {"Radius", radius}}}}), 5);
  // Exactly 50 figures, so that index 49, the last case, exists whatever size was spawned.
  keep(players().AllEnemies, 50);
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 2));
  // The positions have to be read between the end of the walk-out and the start of the run, when
  // the figures stand in their spiral places.
  seconds(1.1);  // the walk-out takes 1 s; running starts 1.5 s after it began
  engine::Vec3 p = players().AllEnemies[static_cast<size_t>(c.figure)]->transform().localPosition;
  EXPECT_NEAR(std::hypot(p.x, p.z), c.radii * distance, 1e-3);
  if (c.figure > 0) {
    // Radius acts as the angle in radians between one figure and the next, not as a length. The
    // sum is wrapped to half a turn either way, as atan2 reports it: figure 4 is at 2.4 * 4 = 9.6,
    // which becomes about -2.97. Figure 0 sits at the centre and has no angle to check.
    EXPECT_NEAR(std::atan2(p.z, p.x), std::remainder(radius * c.figure, 2 * 3.14159265f), 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Spiral,
                         testing::Values(SpiralCase{"Figure0AtTheCentre", 0, 0}, SpiralCase{"Figure1", 1, 1},
                                         SpiralCase{"Figure4AtTwiceDistance", 4, 2}, SpiralCase{"Figure49", 49, 7}),
                         test::ByName());

struct FightCase {
  const char* name;
  size_t players, enemies;
  bool won;
};

struct Fight : CrowdWorld, testing::WithParamInterface<FightCase> {};

TEST_P(Fight, FiguresLeaveInPairsAndTheLevelEndsOnce) {
  const FightCase& c = GetParam();
  load(clashLevel(), 5);
  keep(players().AllEnemies, c.players);
  keep(enemies().AllEnemies, c.enemies);
  ASSERT_TRUE(runUntil([&] { return players().AllEnemies.empty() || enemies().AllEnemies.empty(); }, 15));
  // Figures fall one for one, so the smaller crowd sets the number of pairs: 50 against 30 leaves
  // 20 players, 20 against 30 leaves 10 enemies.
  const size_t kills = std::min(c.players, c.enemies);
  EXPECT_EQ(players().AllEnemies.size(), c.players - kills);
  EXPECT_EQ(enemies().AllEnemies.size(), c.enemies - kills);
  // The line is logged once per pair, although both figures of a pair take part in the contact.
  EXPECT_EQ(logCount("AudioPlaying"), static_cast<int>(kills));
  EXPECT_TRUE(track("Clash/Enemies/Blue")->activeSelf());
  if (c.won) {
    ASSERT_TRUE(runUntil([&] { return currentLevel() == 1; }, 10));
    // Time for a second completion to show itself; the level, the event, the log line and the
    // sound must all still stand at one.
    seconds(3);
    EXPECT_EQ(currentLevel(), 1);
    EXPECT_EQ(sentCount("Complete_level_1"), 1);
    EXPECT_EQ(logCount("CountEnemy"), 1);
    EXPECT_EQ(plays("Win"), 1u);
    EXPECT_FALSE(track("Clash/Enemies/Blue")->activeSelf());
    for (auto& f : players().AllEnemies) {
      EXPECT_FALSE(f->getComponent<crowds::Player>()->holdoff);
      EXPECT_EQ(f->getComponent<engine::Animator>()->currentState(), "Dance");
    }
    EXPECT_EQ(reloads(), 0u);
  } else {
    EXPECT_TRUE(rules().IsFail);
    // The reload is pinned between 0.9 s and 1.1 s after the last figure fell: none before,
    // exactly one after.
    seconds(0.9);
    EXPECT_EQ(reloads(), 0u);
    seconds(0.2);  // one second after the last figure fell
    ASSERT_EQ(reloads(), 1u);
    EXPECT_EQ(world->sceneLoads().back().name, "Gameplay");
    // A lost fight loads the same scene again and leaves the stored level where it was.
    EXPECT_EQ(currentLevel(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Fight,
                         testing::Values(FightCase{"FiftyBeatThirty", 50, 30, true}, FightCase{"OneLeft", 31, 30, true},
                                         FightCase{"TwentyLoseToThirty", 20, 30, false}),
                         test::ByName());

TEST_F(Clash, EnemyTouchingTwoPlayerFiguresInOneStepTakesOnlyTheFirst) {
  load(clashLevel(), 5, json::object(), false);
  engine::GameObject& enemy = *enemies().AllEnemies[0];
  engine::GameObject& a = *players().AllEnemies[0];
  engine::GameObject& b = *players().AllEnemies[1];
  // Both player figures overlap the enemy figure when the next physics step runs.
  for (auto* f : {&enemy, &a, &b}) f->setActive(true);
  // The enemy stands between the two player figures, 0.35 from either, so one physics step reports
  // both contacts.
  enemy.transform().setPosition({0, 0.01f, 40});
  a.transform().setPosition({-0.35f, 0.01f, 40});
  b.transform().setPosition({0.35f, 0.01f, 40});
  const size_t playersBefore = players().AllEnemies.size();
  frames(2);
  EXPECT_FALSE(enemy.activeSelf());
  // Exactly one of the two is left. Which one depends on the order the contacts arrive in, so the
  // test doesn't name it.
  EXPECT_EQ(a.activeSelf() + b.activeSelf(), 1);
  EXPECT_EQ(players().AllEnemies.size(), playersBefore - 1);
  EXPECT_EQ(logCount("AudioPlaying"), 1);
}

TEST_F(Clash, NumberStopsAndOnlyTheShownDisplayAnimates) {
  load(clashLevel(), 5);
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 2));
  EXPECT_TRUE(track("Clash/Enemies/Banner")->getComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(track("Clash/PlayerParticle")->activeSelf());
  EXPECT_TRUE(track("Clash/EnemyParticle")->activeSelf());
  EXPECT_TRUE(enemies().AllEnemies[0]->activeSelf());
  seconds(1.05);
  EXPECT_FALSE(track("Clash/PlayerParticle")->activeSelf());  // Split
  EXPECT_FALSE(track("Clash/EnemyParticle")->activeSelf());
  EXPECT_EQ(players().AllEnemies[0]->getComponent<engine::Animator>()->currentState(), "Run");
  // The number's mover is switched off by now, so the crowd runs on without the number moving
  // ahead.
  EXPECT_FALSE(mover().enabled());
}

TEST_F(Clash, AFigureStandsWhereItRanToAndRunsOnWhenThatPointMoves) {
  load(clashLevel(), 5, json::object(), false);
  engine::GameObject& figure = *players().AllEnemies[0];
  engine::GameObject& goal = *track("Clash/Enemies");
  figure.setActive(true);
  // Only 1 short of the goal, so the figure arrives well within the two seconds below.
  figure.transform().setPosition(goal.transform().position() - engine::Vec3{0, 0, 1});
  auto* anim = figure.getComponent<engine::Animator>();
  EXPECT_EQ(anim->currentState(), "Run");
  seconds(2);  // it looks for the enemy crowd after 1 s, runs from 1.5 s and is there 0.25 s later
  EXPECT_EQ(anim->currentState(), "Idle");
  // Moving the goal 3 further on reopens the gap; a figure that had stopped for good would stay in
  // "Idle".
  goal.transform().setPosition(goal.transform().position() + engine::Vec3{0, 0, 3});
  frames(3);
  EXPECT_EQ(anim->currentState(), "Run");
}

TEST_F(Clash, EachSideShowsItsLiveCountAboveItsFiguresOnlyWhileTheyAreOut) {
  load(clashLevel(), 5);
  auto label = [&](const char* path) { return track(path)->getComponent<engine::Text>()->text; };
  frames(2);
  EXPECT_EQ(label("Clash/Players/Count"), "");
  EXPECT_EQ(label("Clash/Enemies/Count"), "");
  // Fixed sizes make the end known: 40 against 30 leaves 10 players.
  keep(players().AllEnemies, 40);
  keep(enemies().AllEnemies, 30);
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 2));
  // The label is read a frame after the crowd changes, to give it time to be rewritten; the same
  // goes for the later checks.
  frames(1);
  EXPECT_EQ(label("Clash/Players/Count"), "40");
  EXPECT_EQ(label("Clash/Enemies/Count"), "30");
  // Over the middle of the crowd, above the heads.
  engine::Vec3 sum{};
  for (auto& f : enemies().AllEnemies) sum = sum + f->transform().position();
  engine::Vec3 at = track("Clash/Enemies/Count")->transform().position();
  // The label stands at the mean of the figures' positions, hence the division by the 30 that were
  // kept, and 2 above their mean height.
  EXPECT_NEAR(at.z, sum.z / 30, 1e-3);
  EXPECT_NEAR(at.y, sum.y / 30 + 2, 1e-3);
  ASSERT_TRUE(runUntil([&] { return players().AllEnemies.size() < 40; }, 10));
  frames(1);
  EXPECT_EQ(label("Clash/Players/Count"), std::to_string(players().AllEnemies.size()));
  EXPECT_EQ(label("Clash/Enemies/Count"), std::to_string(enemies().AllEnemies.size()));
  ASSERT_TRUE(runUntil([&] { return enemies().AllEnemies.empty(); }, 10));
  frames(1);
  // An empty crowd shows no text at all, not "0".
  EXPECT_EQ(label("Clash/Enemies/Count"), "");
  EXPECT_EQ(label("Clash/Players/Count"), "10");
}

TEST_F(Clash, EnemyFigureWithoutAnimationStopsTheClipsWithOneLine) {
  load(clashLevel(), 5);
  // Index 1 leaves one intact figure ahead of the broken one. Figure 0 gets its clip, then the
  // pass over the crowd stops at figure 1, which is why a single line is logged and not one per
  // figure.
  world->destroy(enemies().AllEnemies[1]->getComponent<engine::Animator>());
  ASSERT_TRUE(runUntil([&] { return logsStartingWith("Null Reference Exception: ") > 0; }, 4));
  EXPECT_EQ(logsStartingWith("Null Reference Exception: "), 1);
  EXPECT_EQ(enemies().AllEnemies[0]->getComponent<engine::Animator>()->currentState(), "Run");
}

TEST_F(Clash, EnemyCrowdPausesTweensRunningAtItsStart) {
  // The scene is loaded without a level first, because the tween has to be running before the
  // enemy crowd starts.
  world->loadSceneFromJson("Gameplay", tracktest::trackScene());
  engine::GameObject* box = world->createObject("Box");
  engine::Tween tw = world->tweens().localMove(box->transform(), {0, 0, 10}, 5);
  ASSERT_NE(track::playLevelInstead(*world, clashLevel(), "<test level>"), nullptr);
  frames(2);
  // Still active but not playing means the tween was paused, not killed or finished; its 5 s are
  // far from over after two frames.
  EXPECT_TRUE(tw.isActive());
  EXPECT_FALSE(tw.isPlaying());
}

}  // namespace
}  // namespace crowdtest
