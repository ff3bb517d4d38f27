// Every run ends in bounded game time: a number that smashes the whole finish row completes at
// its last block, a fall with no fail zone below fails, and a run that still goes on past the
// level's limit is reported once and reloaded.
#include "tests/track/track_world.h"
#include "track/destroy_mesh.h"

namespace tracktest {
namespace {

struct RunEnd : TrackWorld {
  int currentLevel() { return store->getInt("CurrentLevel", 0); }
  int errorsStartingWith(const std::string& head) {
    int n = 0;
    for (auto& l : world->log().lines()) n += l.level == engine::LogLevel::Error && l.text.rfind(head, 0) == 0;
    return n;
  }
};

TEST_F(RunEnd, ANumberThatSmashesEveryFinishBlockCompletesAtTheLast) {
  json track = json::array({at("CompleteRunIn", 5)});
  const int values[] = {5, 10, 20};
  for (int i = 0; i < 3; ++i)
    track.push_back(at("FinishObstacle", 15.f + 10.f * i, {{"CompleteObstacleValue", {{"value", values[i]}}}},
                       "O" + std::to_string(i)));
  load(level(track), 100);
  ASSERT_TRUE(runUntil([&] { return rules().IsCompleteObstacle; }, 5)) << "the number ran past the finish row";
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(this->track("O" + std::to_string(i))->getComponent<track::DestroyMesh>()->Istrigger) << i;
  EXPECT_FALSE(mover().enabled());
  EXPECT_TRUE(rules().IsLastObstacle);
  EXPECT_EQ(currentLevel(), 1);
  EXPECT_TRUE(sent("Complete_level_1"));
  seconds(3);
  EXPECT_EQ(currentLevel(), 1) << "counted once";
  EXPECT_EQ(reloads(), 0u) << "the completion screens follow, not a replay";
}

TEST_F(RunEnd, AFallWithNoFailZoneBelowFailsAsOneWould) {
  // A strip of ground 3 long: the number runs off its end into nothing.
  load(longGround(level(json::array()), 3), 5);
  ASSERT_TRUE(runUntil([&] { return rules().IsFail; }, 8))
      << "still falling at y " << playerObject().transform().position().y;
  EXPECT_TRUE(sent("Fail_TrackDown_level_1"));
  seconds(1.5);
  EXPECT_EQ(reloads(), 1u) << "replayed a second after";
  EXPECT_EQ(currentLevel(), 0);
}

TEST_F(RunEnd, ARunPastTheLevelsLimitIsReportedOnceAndReloaded) {
  json lvl = longGround(level(json::array()), 2000);
  lvl["override"]["LevelManager"]["runSecondsLimit"] = 3;
  load(lvl, 5);
  seconds(2.5);
  EXPECT_EQ(reloads(), 0u);
  seconds(1.5);
  EXPECT_EQ(errorsStartingWith("TriggerController: the run has gone on for 3 s of game time"), 1);
  seconds(1);
  EXPECT_EQ(reloads(), 1u);
  EXPECT_EQ(currentLevel(), 0);
}

TEST_F(RunEnd, TheMenuBeforeTheStartTapIsNotARun) {
  json lvl = longGround(level(json::array()), 2000);
  lvl["override"]["LevelManager"]["runSecondsLimit"] = 1;
  load(lvl, 5, json::object(), false);
  seconds(3);
  EXPECT_EQ(reloads(), 0u);
  EXPECT_EQ(errorsStartingWith("TriggerController: the run has gone on"), 0);
}

}  // namespace
}  // namespace tracktest
