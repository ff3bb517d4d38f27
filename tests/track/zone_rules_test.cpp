// Trigger volumes that hand the run over: holes, crowd clashes, moving pieces, camera zones and
// the finish run-ins.
#include "cameras/camera_follow.h"
#include "crowds/enemy_creator.h"
#include "crowds/player_crowd.h"
#include "engine/anim/animator.h"
#include "engine/fracture/fracture.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

// Each test puts one zone on a small track, starts the number at 5 and lets it run into the zone,
// then reads what that single contact changed elsewhere: the mover, the rigidbody, the camera, the
// crowds, the menu buttons, the sounds and the recorded presets. Zones differ in how they stop the
// run and in whether they mark it complete, so the checks on the mover and on Iscomplete belong
// together. The run-in cases share one test body and differ only by zone and stored level.
struct ZoneRules : TrackWorld {
  crowds::PlayerCrowd& crowd(const std::string& path) { return *track(path)->getComponent<crowds::PlayerCrowd>(); }
  bool outOf(const std::string& path) {
    auto& figures = crowd(path).AllEnemies;
    return !figures.empty() && figures[0]->activeSelf();
  }
};

// A clash pauses the run without ending it: the body turns kinematic and the mover is switched
// off, yet Iscomplete stays false.
TEST_F(ZoneRules, ClashHandsTheRunToTheCrowds) {
  load(longGround(level({at("ClashArena", 5, {}, "Crowd")}), 60), 5);
  seconds(1);
  EXPECT_TRUE(playerObject().getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(mover().enabled());
  EXPECT_TRUE(outOf("Crowd/Players"));  // StartClash brought the crowds out
  EXPECT_TRUE(track("Crowd/Enemies")->getComponent<crowds::EnemyCreator>()->AllEnemies[0]->activeSelf());
  EXPECT_TRUE(track("Crowd/Enemies/Banner")->getComponent<engine::Animator>()->enabled());  // PlayAnim
  EXPECT_EQ(presets(), std::vector<std::string>{"LightImpact"});
  EXPECT_FALSE(rules().Iscomplete);
}

// Unlike a clash, this zone leaves the mover component alone and sets its speed to 0, and it marks
// the run complete.
TEST_F(ZoneRules, HoleTrackStopsTheNumberAndTheCameraFollowsTheCrowd) {
  load(level({at("HoleTrack", 5, {}, "Crowd")}), 5);
  seconds(1);
  EXPECT_TRUE(outOf("Crowd/Crowd"));
  EXPECT_EQ(mover().moveSpeed, 0);
  EXPECT_TRUE(rules().Iscomplete);
  EXPECT_FALSE(world->find("UI/Settings")->activeSelf());
  EXPECT_FALSE(world->find("UI/Skins")->activeSelf());
  EXPECT_EQ(cameras::CameraFollow::instance(*world)->target.get(), track("Crowd/Crowd"));
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance(*world)->yOffset, 20);
  EXPECT_EQ(presets(), std::vector<std::string>{"Success"});
}

TEST_F(ZoneRules, HoleEdgeStopsForwardMotion) {
  load(level({at("HoleEdge", 5)}), 5);
  seconds(1);
  EXPECT_FALSE(mover().enabled());
  // The text is matched exactly as it is logged. A count of 1 after a whole second also shows that
  // the contact is handled once, not on every frame.
  EXPECT_EQ(logCount("TrigggggggeeeeerHole"), 1);
}

// The two waits must stay in this order. The parent is null before the piece is reached as well as
// after it is left, so without the first wait the second would succeed at once.
TEST_F(ZoneRules, NumberRidesTheMovingPieceOnlyWhileInside) {
  load(level({at("MovingTrack", 8, {}, "M")}), 5);
  ASSERT_TRUE(runUntil([&] { return playerObject().transform().parent() != nullptr; }, 2));
  EXPECT_EQ(&playerObject().transform().parent()->gameObject(), track("M"));
  EXPECT_EQ(logCount("ParentTrack"), 1);
  ASSERT_TRUE(runUntil([&] { return playerObject().transform().parent() == nullptr; }, 2));
  EXPECT_GT(z(), 10);
}

// The two limits differ in size as well as sign, so swapped or mirrored sides would show. Camera
// and mover keep separate copies, and both must change.
TEST_F(ZoneRules, CameraZoneSetsCameraAndSteeringLimits) {
  load(level({at("CameraZone", 5, {{"CameraLimitValues", {{"left", -2}, {"right", 3}}}})}), 5);
  seconds(1);
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance(*world)->Left, -2);
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance(*world)->Right, 3);
  EXPECT_FLOAT_EQ(mover().left, -2);
  EXPECT_FLOAT_EQ(mover().right, 3);
}

struct RunInCase {
  const char* name;
  const char* templ;
  int levelNo;
  float speed, followSpeedZ;
  int fragments;  // the fracture's target count afterwards
  bool onMid;
};

struct RunIns : TrackWorld, testing::WithParamInterface<RunInCase> {};

TEST_P(RunIns, StartTheFinishPhase) {
  const RunInCase& c = GetParam();
  load(level({at(c.templ, 5)}), 5, {{"CurrentLevel", c.levelNo}});
  // The wait ends as soon as the run counts as complete, so the checks below see isonMid before
  // its delayed reset.
  ASSERT_TRUE(runUntil([&] { return rules().Iscomplete; }, 2));
  EXPECT_FLOAT_EQ(mover().moveSpeed, c.speed);
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance(*world)->followSpeedZ, c.followSpeedZ);
  EXPECT_EQ(world->findObjectOfType<engine::Fracture>()->targetFragmentCount, c.fragments);
  EXPECT_EQ(rules().isonMid, c.onMid);
  EXPECT_EQ(presets(), std::vector<std::string>{"Success"});
  EXPECT_EQ(plays("Win"), 1u);
  seconds(2.05);
  EXPECT_FALSE(rules().isonMid);  // FalseBool ran after 2 seconds
}

// Levels 0 and 10 give different results for the same zone, but the cases do not pin the level at
// which the change happens. FinishRunIn goes from speed 50 to 60, while CompleteRunIn keeps 30 and
// instead lowers the camera speed from 20 to 11 and the fragments from 50 to 15.
INSTANTIATE_TEST_SUITE_P(Cases, RunIns,
                         testing::Values(RunInCase{"GreaterEarly", "FinishRunIn", 0, 50, 20, 8, false},
                                         RunInCase{"GreaterLate", "FinishRunIn", 10, 60, 20, 8, true},
                                         RunInCase{"CompleteEarly", "CompleteRunIn", 0, 30, 20, 50, false},
                                         RunInCase{"CompleteLate", "CompleteRunIn", 10, 30, 11, 15, true}),
                         test::ByName());

}  // namespace
}  // namespace tracktest
