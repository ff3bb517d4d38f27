/*
 * Runs an animator in a small world built from JSON and checks which clip events fire on which
 * frame and which state is current. Each test loads one object that holds the animator and a
 * recording component; the animator's events call operations on the recorder by name, and the
 * recorder notes the frame number. Time moves only through fixed frames of 0.125 s, so every
 * expected frame can be worked out exactly. Problems in the data go to the world's log, which the
 * timing and transition tests require to be empty.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

using nlohmann::json;

namespace {

// Receives the clip events: records which operation ran on which frame.
class Countdown : public engine::Component {
 public:
  // Scene data names the component by this text, so the type must be registered in the world
  // before a scene that uses it is loaded.
  static constexpr const char* kTypeName = "Countdown";
  struct Call {
    std::string op;
    long long frame;
    int arg;
  };
  std::vector<Call> calls;

  void TimeEnd() { calls.push_back({"TimeEnd", world().time().frameCount, 0}); }
  void Mark(int n) { calls.push_back({"Mark", world().time().frameCount, n}); }
  std::vector<long long> frames() const {
    std::vector<long long> out;
    for (auto& c : calls) out.push_back(c.frame);
    return out;
  }

  // Clip events find their target by these names; a method that is not listed here cannot be
  // called from a clip. Mark takes the event's argument, TimeEnd takes none.
  static void reflect(engine::TypeBuilder<Countdown>& b) {
    b.op("TimeEnd", &Countdown::TimeEnd).op("Mark", &Countdown::Mark);
  }
};

// Frame times that add up exactly, so clip ends never sit on a rounding edge.
constexpr double kDt = 0.125;

class AnimatorTest : public testing::Test {
 protected:
  // The test and the world share this object, so a file added here is visible to the world as long
  // as it is added before the load.
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;

  // Also called directly by the bad-data test to get a new world with an empty log.
  void SetUp() override {
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    engine::registerEngineTypes(world->types());
    world->types().add<Countdown>();
  }
  // One object "Panel" with the animator fields given and a Countdown beside it.
  void load(const json& animator, bool active = true) {
    // The type is added to a copy, so a case can list only the animator fields that matter to it.
    // The recorder sits on the same object, where the clip events look for their operations.
    json a = animator;
    a["type"] = "Animator";
    json scene = {{"objects", json::array({{{"name", "Panel"},
                                            {"active", active},
                                            {"components", json::array({a, {{"type", "Countdown"}}})}}})}};
    world->loadSceneFromJson("Test", scene);
  }
  engine::Animator& anim() { return *world->find("Panel")->getComponent<engine::Animator>(); }
  Countdown& panel() { return *world->find("Panel")->getComponent<Countdown>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(kDt);
  }
  // Joins the whole log, so a failed check can print what the engine complained about.
  std::string errors() const {
    std::string out;
    for (auto& l : world->log().lines()) out += l.text + "\n";
    return out;
  }
};

// ---------------------------------------------------------------- event timing

struct EventCase {
  const char* name;
  json animator;  // Animator fields
  double timeScale;
  int frames;
  std::vector<long long> expectedFrames;  // the frame of each call, in order
};

// No default state is named, so the animator starts in the only one there is. json::array keeps
// the single state inside a list, where plain braces could be taken as the state itself.
json oneState(json state) { return {{"states", json::array({state})}}; }

// The event lies exactly on the end of the clip, so it also tests that the last moment of a
// one-off clip is not skipped.
const json kCountdownClip = {{"name", "Count"}, {"length", 1}, {"events", {{{"time", 1}, {"op", "TimeEnd"}}}}};

// Most cases run 24 frames, which is 3 s or three times the clip, so an event that wrongly
// repeated would appear as an extra frame.
std::vector<EventCase> eventCases() {
  json unscaled = oneState(kCountdownClip);
  unscaled["updateMode"] = "UnscaledTime";
  json fastAnimator = oneState(kCountdownClip);
  fastAnimator["speed"] = 4;
  // The other numbers follow in the same way. At half time scale a frame adds 0.0625 s, so 1 s is
  // reached in frame 15; at speed 2 it adds 0.25 s and the end comes in frame 3; at speed 4 in
  // frame 1. The 0.5 s loop passes its 0.25 mark in frame 1 and again four frames later, in frame
  // 5. A loop of 0.0625 s fits twice into one frame, so each frame is listed twice.
  return {
      // Clip time after frame k is (k + 1) * 0.125, so the end (1 s) is reached during frame 7.
      {"the end of a one-off clip fires once", oneState(kCountdownClip), 1, 24, {7}},
      {"half time scale takes twice as long", oneState(kCountdownClip), 0.5, 24, {15}},
      {"time scale 0 holds the clip", oneState(kCountdownClip), 0, 40, {}},
      {"an unscaled animator runs while the game is paused", unscaled, 0, 24, {7}},
      {"the state's speed scales the clip",
       oneState({{"name", "Count"}, {"length", 1}, {"speed", 2}, {"events", {{{"time", 1}, {"op", "TimeEnd"}}}}}),
       1,
       24,
       {3}},
      {"the animator's speed scales the clip", fastAnimator, 1, 24, {1}},
      {"an event at 0 fires on entering the state",
       oneState({{"name", "Count"}, {"length", 1}, {"events", {{{"time", 0}, {"op", "TimeEnd"}}}}}),
       1,
       24,
       {0}},
      {"an event past the clip's end fires at the end",
       oneState({{"name", "Count"}, {"length", 0.5}, {"events", {{{"time", 3}, {"op", "TimeEnd"}}}}}),
       1,
       24,
       {3}},
      {"a looping clip fires once per pass",
       oneState({{"name", "Spin"}, {"length", 0.5}, {"loop", true}, {"events", {{{"time", 0.25}, {"op", "TimeEnd"}}}}}),
       1,
       8,
       {1, 5}},
      {"a frame that spans several passes fires each of them",
       oneState({{"name", "Spin"},
                 {"length", 0.0625},
                 {"loop", true},
                 {"events", {{{"time", 0.03125}, {"op", "TimeEnd"}}}}}),
       1,
       2,
       {0, 0, 1, 1}},
  };
}

class AnimatorEventTiming : public AnimatorTest, public testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEventTiming, CallsTheOperationAtItsTime) {
  const EventCase& c = GetParam();
  SCOPED_TRACE(c.name);
  load(c.animator);
  world->setTimeScale(c.timeScale);
  frames(c.frames);
  EXPECT_EQ(panel().frames(), c.expectedFrames) << errors();
  // An unknown field or operation would be logged, so an empty log shows that the case's own data
  // was read as meant.
  EXPECT_TRUE(world->log().lines().empty()) << errors();
}

INSTANTIATE_TEST_SUITE_P(Clips, AnimatorEventTiming, testing::ValuesIn(eventCases()), test::ByName());

TEST_F(AnimatorTest, EventsPassTheirArgumentAndKeepClipOrder) {
  // The clip lists the later event first. The calls must still come by time, 1 at 0.25 s and then
  // 2 at 0.5 s.
  load(oneState(
      {{"name", "Count"},
       {"length", 1},
       {"events", {{{"time", 0.5}, {"op", "Mark"}, {"arg", 2}}, {{"time", 0.25}, {"op", "Mark"}, {"arg", 1}}}}}));
  frames(8);
  ASSERT_EQ(panel().calls.size(), 2u);
  EXPECT_EQ(panel().calls[0].arg, 1);
  EXPECT_EQ(panel().calls[1].arg, 2);
}

// ---------------------------------------------------------------- enabled flag and activity

TEST_F(AnimatorTest, DisabledInTheScenePlaysNothingUntilEnabled) {
  json a = oneState(kCountdownClip);
  a["enabled"] = false;
  load(a);
  frames(24);
  EXPECT_TRUE(panel().calls.empty());
  // Eight frames make exactly the 1 s of the clip, so the event only comes in time if the clip
  // starts on enabling and loses no frame.
  anim().setEnabled(true);
  frames(8);
  EXPECT_EQ(panel().calls.size(), 1u);
}

TEST_F(AnimatorTest, SwitchingOffMidClipStartsTheDefaultStateAgain) {
  load(oneState(kCountdownClip));
  frames(4);  // half way through the countdown
  anim().setEnabled(false);
  frames(20);
  EXPECT_TRUE(panel().calls.empty());
  anim().setEnabled(true);
  // Seven frames are 0.875 s, short of the 1 s end for a clip that starts over. One resumed from
  // 0.5 s would be at 1.375 s and would have fired; the eighth frame then brings the event.
  frames(7);  // a resumed clip would have ended by now
  EXPECT_TRUE(panel().calls.empty());
  frames(1);
  EXPECT_EQ(panel().calls.size(), 1u);
}

TEST_F(AnimatorTest, AnInactiveObjectPlaysNothing) {
  load(oneState(kCountdownClip), false);
  frames(24);
  EXPECT_TRUE(panel().calls.empty());
  // find() also returns objects that are switched off, which this line needs. The clip starts from
  // its beginning here, as the 24 frames before did not count.
  world->find("Panel")->setActive(true);
  frames(8);
  EXPECT_EQ(panel().calls.size(), 1u);
}

// ---------------------------------------------------------------- states and parameters

const json kRunner = {
    {"defaultState", "Idle"},
    {"anyState", {{{"to", "Fall"}, {"trigger", "fall"}}}},
    {"states",
     {{{"name", "Fall"}, {"length", 1}},
      {{"name", "Idle"},
       {"length", 1},
       {"loop", true},
       {"transitions", {{{"to", "Run"}, {"bool", "isRunning"}}, {{"to", "Jump"}, {"trigger", "jump"}}}}},
      {{"name", "Run"},
       {"length", 1},
       {"loop", true},
       {"transitions",
        {{{"to", "Idle"}, {"bool", "isRunning"}, {"value", false}}, {{"to", "Jump"}, {"trigger", "jump"}}}}},
      {{"name", "Jump"}, {"length", 0.5}, {"transitions", {{{"to", "Run"}, {"exitTime", true}}}}}}}};

// act runs before the counted frames, and the state is read after them, so a parameter set in act
// has at least one frame to take effect.
struct TransitionCase {
  const char* name;
  std::function<void(engine::Animator&)> act;
  int frames;
  std::string expected;
};

void runThenJump(engine::Animator& a) {
  a.setBool("isRunning", true);
  // The small step lets the animator enter Run before the trigger is set, so the jump starts from
  // Run and not from Idle.
  a.advance(0.1);
  a.setTrigger("jump");
}

// Jump lasts 0.5 s, four frames of 0.125 s, so five frames cover entering it and leaving at its
// end for Run. The any-state case starts in Run, whose own list has no way to Fall. A play without
// a name is made through callOperation, the way an event without an argument calls it.
const TransitionCase kTransitionCases[] = {
    {"starts in the default state", [](engine::Animator&) {}, 1, "Idle"},
    {"a bool moves on", [](engine::Animator& a) { a.setBool("isRunning", true); }, 1, "Run"},
    {"a bool set back moves back",
     [](engine::Animator& a) {
       a.setBool("isRunning", true);
       a.advance(0.1);
       a.setBool("isRunning", false);
     },
     1, "Idle"},
    {"a trigger moves on", [](engine::Animator& a) { a.setTrigger("jump"); }, 1, "Jump"},
    {"a one-off clip leaves at its end", runThenJump, 5, "Run"},
    // Still set, the trigger would jump again on the frame after landing.
    {"a trigger is used up by its transition", runThenJump, 6, "Run"},
    {"a reset trigger does nothing",
     [](engine::Animator& a) {
       a.setTrigger("jump");
       a.resetTrigger("jump");
     },
     3, "Idle"},
    {"an any-state transition leaves every state",
     [](engine::Animator& a) {
       a.setBool("isRunning", true);
       a.advance(0.1);
       a.setTrigger("fall");
     },
     1, "Fall"},
    {"an unknown parameter changes nothing", [](engine::Animator& a) { a.setTrigger("dive"); }, 3, "Idle"},
    {"a state played by name", [](engine::Animator& a) { a.play("Fall"); }, 1, "Fall"},
    {"a play without a name goes back to the default state",
     [](engine::Animator& a) {
       a.play("Fall");
       a.callOperation("Play");
     },
     1, "Idle"},
};

class AnimatorTransitions : public AnimatorTest, public testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitions, ReachTheExpectedState) {
  SCOPED_TRACE(GetParam().name);
  load(kRunner);
  GetParam().act(anim());
  frames(GetParam().frames);
  EXPECT_EQ(anim().currentState(), GetParam().expected);
  // This also holds for the unknown trigger: setting a parameter that no transition uses is not
  // reported as an error.
  EXPECT_TRUE(world->log().lines().empty()) << errors();
}

INSTANTIATE_TEST_SUITE_P(Runner, AnimatorTransitions, testing::ValuesIn(kTransitionCases), test::ByName());

TEST_F(AnimatorTest, ATriggerSwitchesToAStateWhoseEventsThenRun) {
  load({{"states",
         {{{"name", "Wait"}, {"length", 1}, {"loop", true}, {"transitions", {{{"to", "Count"}, {"trigger", "go"}}}}},
          kCountdownClip}}});
  // 20 frames are 2.5 s, more than two passes of Wait, so the countdown must not run while its
  // state is not current.
  frames(20);
  EXPECT_TRUE(panel().calls.empty());
  anim().callOperation("SetTrigger", "go");  // as a button or another clip would
  frames(1);
  EXPECT_EQ(anim().currentState(), "Count");
  // The frame that made the switch and these eight give the 1 s clip time to end once, but not to
  // fire twice.
  frames(8);
  EXPECT_EQ(panel().calls.size(), 1u);
}

TEST_F(AnimatorTest, PlayingAStateAgainRestartsItsClip) {
  load(oneState(kCountdownClip));
  frames(6);
  // The clip stood at 0.75 s. Played again it begins at 0, so seven frames bring it to 0.875 s and
  // only the eighth reaches the event.
  anim().play("Count");
  frames(7);
  EXPECT_TRUE(panel().calls.empty());
  frames(1);
  EXPECT_EQ(panel().calls.size(), 1u);
  // The clip has already ended here; playing its state again must also make its event ready to
  // fire again.
  anim().play("Count");
  frames(8);
  EXPECT_EQ(panel().calls.size(), 2u);
}

TEST_F(AnimatorTest, AnEventThatSwitchesStateEndsTheOldClipsEvents) {
  // Both events are due at 0.25 s. The first calls the animator's own Play operation and moves to
  // B, so the Mark after it belongs to a clip that is no longer playing and must be dropped.
  load({{"states",
         {{{"name", "A"},
           {"length", 1},
           {"events", {{{"time", 0.25}, {"op", "Play"}, {"arg", "B"}}, {{"time", 0.25}, {"op", "Mark"}, {"arg", 1}}}}},
          {{"name", "B"}, {"length", 1}}}}});
  frames(4);
  EXPECT_EQ(anim().currentState(), "B");
  EXPECT_TRUE(panel().calls.empty());
}

// ---------------------------------------------------------------- data from files and bad data

TEST_F(AnimatorTest, StatesComeFromAControllerFile) {
  // The controller name in the scene becomes a path: ReviveCountdown is looked up as
  // anim/ReviveCountdown.json. The file has to be there before load().
  assets->files["anim/ReviveCountdown.json"] = json{{"defaultState", "Count"}, {"states", {kCountdownClip}}}.dump();
  load({{"controller", "ReviveCountdown"}});
  frames(8);
  EXPECT_EQ(anim().currentState(), "Count");
  EXPECT_EQ(panel().calls.size(), 1u) << errors();
}

TEST_F(AnimatorTest, BadDataIsReportedAndTheRestLoads) {
  // Each pair gives bad data and a piece of text that the report must contain: a misspelled field,
  // a transition without a target, an event without an operation, a missing file, an operation no
  // component has, and a target state that does not exist.
  const std::pair<json, const char*> cases[] = {
      {{{"states", {{{"name", "A"}, {"lenght", 1}}}}}, "lenght"},
      {{{"states", {{{"name", "A"}, {"transitions", {{{"trigger", "go"}}}}}}}}, "\"to\""},
      {{{"states", {{{"name", "A"}, {"events", {{{"time", 1}}}}}}}}, "\"op\""},
      {{{"controller", "Missing"}}, "anim/Missing.json"},
      {{{"states", {{{"name", "A"}, {"events", {{{"time", 0}, {"op", "Nobody"}}}}}}}}, "Nobody"},
      {{{"states", {{{"name", "A"}, {"transitions", {{{"to", "Nowhere"}}}}}}}}, "Nowhere"},
  };
  for (auto& [animator, mention] : cases) {
    // Without a new world, messages from earlier cases would stay in the log and could satisfy the
    // search or break the line limit.
    SetUp();
    load(animator);
    // With three frames, a problem reported on every frame would give at least three lines and
    // break the limit of two below.
    frames(3);
    // A fault in the animator's data must not stop the object that carries it from loading.
    EXPECT_NE(world->find("Panel"), nullptr);
    EXPECT_NE(errors().find(mention), std::string::npos) << animator.dump() << "\n" << errors();
    // Reported once, not every frame.
    EXPECT_LE(world->log().lines().size(), 2u) << errors();
  }
}

}  // namespace
