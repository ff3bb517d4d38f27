// Trigger volumes that hand the run over: holes, crowd clashes, moving pieces, camera zones and
// the finish run-ins.
#include "cameras/camera_follow.h"
#include "engine/fracture/fracture.h"
#include "engine/physics/rigidbody.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

// Stand-ins for the crowd components, which live in another part of the game.
struct ClashComplete : engine::Component {
  static constexpr const char* kTypeName = "ClashComplete";
  static inline int started = 0;
  engine::Ref<engine::GameObject> PlayerCharacters;
  void StartClash() { ++started; }
  static void reflect(engine::TypeBuilder<ClashComplete>& b) {
    b.field("PlayerCharacters", &ClashComplete::PlayerCharacters).op("StartClash", &ClashComplete::StartClash);
  }
};
struct EnemyCreator : engine::Component {
  static constexpr const char* kTypeName = "EnemyCreator";
  static inline int played = 0;
  void PlayAnim() { ++played; }
  static void reflect(engine::TypeBuilder<EnemyCreator>& b) { b.op("PlayAnim", &EnemyCreator::PlayAnim); }
};

struct ZoneRules : TrackWorld {
  void SetUp() override {
    TrackWorld::SetUp();
    world->types().add<ClashComplete>();
    world->types().add<EnemyCreator>();
    ClashComplete::started = EnemyCreator::played = 0;
  }
  json crowdStart(const char* tag) {
    return {{"name", "Crowd"},
            {"tag", tag},
            {"position", {0, 0, 5}},
            {"components", json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {16, 2, 1}}},
                                        {{"type", "ClashComplete"}, {"PlayerCharacters", "./Crowd/Figures"}}})},
            {"children", json::array({{{"name", "Figures"}}, {{"name", "Enemies"}, {"components", json::array({{{"type", "EnemyCreator"}}})}}})}};
  }
};

TEST_F(ZoneRules, ClashHandsTheRunToTheCrowds) {
  load(level({crowdStart("Clash")}), 5);
  seconds(1);
  EXPECT_TRUE(playerObject().getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(mover().enabled());
  EXPECT_EQ(ClashComplete::started, 1);
  EXPECT_EQ(EnemyCreator::played, 1);
  EXPECT_EQ(presets(), std::vector<std::string>{"LightImpact"});
  EXPECT_FALSE(rules().Iscomplete);
}

TEST_F(ZoneRules, HoleTrackStopsTheNumberAndTheCameraFollowsTheCrowd) {
  load(level({crowdStart("HoleTrack")}), 5);
  seconds(1);
  EXPECT_EQ(ClashComplete::started, 1);
  EXPECT_EQ(EnemyCreator::played, 0);
  EXPECT_EQ(mover().moveSpeed, 0);
  EXPECT_TRUE(rules().Iscomplete);
  EXPECT_FALSE(world->find("UI/Settings")->activeSelf());
  EXPECT_FALSE(world->find("UI/Skins")->activeSelf());
  EXPECT_EQ(cameras::CameraFollow::instance->target.get(), track("Crowd/Figures"));
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance->yOffset, 20);
  EXPECT_EQ(presets(), std::vector<std::string>{"Success"});
}

TEST_F(ZoneRules, HoleEdgeStopsForwardMotion) {
  load(level({at("HoleEdge", 5)}), 5);
  seconds(1);
  EXPECT_FALSE(mover().enabled());
  EXPECT_EQ(logCount("TrigggggggeeeeerHole"), 1);
}

TEST_F(ZoneRules, NumberRidesTheMovingPieceOnlyWhileInside) {
  load(level({at("MovingTrack", 8, {}, "M")}), 5);
  ASSERT_TRUE(runUntil([&] { return playerObject().transform().parent() != nullptr; }, 2));
  EXPECT_EQ(&playerObject().transform().parent()->gameObject(), track("M"));
  EXPECT_EQ(logCount("ParentTrack"), 1);
  ASSERT_TRUE(runUntil([&] { return playerObject().transform().parent() == nullptr; }, 2));
  EXPECT_GT(z(), 10);
}

TEST_F(ZoneRules, CameraZoneSetsCameraAndSteeringLimits) {
  load(level({at("CameraZone", 5, {{"CameraLimitValues", {{"left", -2}, {"right", 3}}}})}), 5);
  seconds(1);
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance->Left, -2);
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance->Right, 3);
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
void PrintTo(const RunInCase& c, std::ostream* os) { *os << c.name; }

struct RunIns : TrackWorld, testing::WithParamInterface<RunInCase> {};

TEST_P(RunIns, StartTheFinishPhase) {
  const RunInCase& c = GetParam();
  load(level({at(c.templ, 5)}), 5, {{"CurrentLevel", c.levelNo}});
  ASSERT_TRUE(runUntil([&] { return rules().Iscomplete; }, 2));
  EXPECT_FLOAT_EQ(mover().moveSpeed, c.speed);
  EXPECT_FLOAT_EQ(cameras::CameraFollow::instance->followSpeedZ, c.followSpeedZ);
  EXPECT_EQ(world->findObjectOfType<engine::Fracture>()->targetFragmentCount, c.fragments);
  EXPECT_EQ(rules().isonMid, c.onMid);
  EXPECT_EQ(presets(), std::vector<std::string>{"Success"});
  EXPECT_EQ(plays("Win"), 1u);
  seconds(2.05);
  EXPECT_FALSE(rules().isonMid);  // FalseBool ran after 2 seconds
}

INSTANTIATE_TEST_SUITE_P(Cases, RunIns,
                         testing::Values(RunInCase{"GreaterEarly", "FinishRunIn", 0, 50, 20, 8, false},
                                         RunInCase{"GreaterLate", "FinishRunIn", 10, 60, 20, 8, true},
                                         RunInCase{"CompleteEarly", "CompleteRunIn", 0, 30, 20, 50, false},
                                         RunInCase{"CompleteLate", "CompleteRunIn", 10, 30, 11, 15, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tracktest
