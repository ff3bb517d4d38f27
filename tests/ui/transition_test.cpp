// The transition family: the three worked-out curves and the zero of every other, the run modes
// at the end of a run, the choice between the component's own timing and a shared set, the
// wait that a set's delay asks for, callbacks that fire once, and what a fade reaches.
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_world.h"
#include "ui/transition_alpha.h"
#include "ui/transition_scale.h"

namespace ui_motion_test {
namespace {

// Steps the transition components through time by hand and compares scale, colour and run state
// with values worked out from the curves. The easing function is tested alone first, then through
// a component that reads it on each step. A run goes from a start, perhaps after a wait, to a snap
// onto the end value, after which its type decides whether it stops, repeats or turns back. A
// component left as one-time removes itself at that point, so tests that read it afterwards clear
// oneTime first.
constexpr double kStep = 0.05;  // twenty frames a second: 0.5 s is ten whole frames

struct EasingCase {
  const char* name;
  ui::EaseType easing;
  float halfway;  // of a change from 0 to 1 over 1 s
};

// At half time the quadratic curves give 0.5 * 0.5 = 0.25 and 1 - 0.25 = 0.75. The last two curves
// give 0, and the tests below use that 0 to recognise them.
const EasingCase kEasings[] = {
    {"Linear", ui::EaseType::Linear, 0.5f},
    {"EaseInQuad", ui::EaseType::EaseInQuad, 0.25f},
    {"EaseOutQuad", ui::EaseType::EaseOutQuad, 0.75f},
    {"InBackIsNotWorkedOut", ui::EaseType::InBack, 0.f},
    {"OutBounceIsNotWorkedOut", ui::EaseType::OutBounce, 0.f},
};

TEST(Easing, ValuesHalfwayAndPastTheEnd) {
  for (const EasingCase& c : kEasings) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(ui::Easing::changeValue(0, 1, 0.5f, 1, c.easing), c.halfway);
    // Time is not clamped: a step past the end reads past the end of the curve.
    const float past = ui::Easing::changeValue(0, 1, 1.5f, 1, c.easing);
    // At 1.5 times the duration a clamped curve would read exactly 1. Linear, for instance, reads
    // 1.5 instead.
    if (c.halfway == 0)
      EXPECT_EQ(past, 0);
    else
      EXPECT_NE(past, 1);
  }
  // A curve that is not worked out gives 0 in every channel, alpha included, even with opaque
  // white passed in first.
  EXPECT_EQ(ui::Easing::changeColor({1, 1, 1, 1}, {0, 0, 0, 0}, 0.5f, 1, ui::EaseType::InBack),
            (engine::Color{0, 0, 0, 0}));
}

struct ScaleRun : UiWorld, testing::WithParamInterface<EasingCase> {};

// Ten frames of 0.05 s reach 0.5 s, half of the default run, and eleven more reach 1.05 s, just
// past its end. The final scale must be exact for every curve, even those that read 0 all the way,
// because the end value is set directly and not taken from the curve.
TEST_P(ScaleRun, AScaleFromNothingIsOnItsCurveHalfwayAndAtItsEndValueAfter) {
  engine::GameObject& icon = object("Icon");
  auto* jelly = icon.addComponent<ui::TransitionJelly>();
  jelly->from = {0, 0, 0};
  jelly->to = {1, 1, 1};
  jelly->easing = GetParam().easing;
  frames(10, kStep);
  EXPECT_NEAR(icon.transform().localScale->x, GetParam().halfway, 1e-4);
  frames(11, kStep);
  EXPECT_EQ(icon.transform().localScale.get(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(icon.getComponent<ui::TransitionJelly>(), nullptr) << "one-time components leave after their run";
}

INSTANTIATE_TEST_SUITE_P(Curves, ScaleRun, testing::ValuesIn(kEasings), test::ByName());

// A direction of 1 is forward and -1 is backward. Both running and direction are read just after
// the first run ends.
struct RunModeCase {
  const char* name;
  ui::TweenType type;
  bool running;
  int direction;
  float scaleAfter;  // one frame after the end of the first run
};

struct RunModes : UiWorld, testing::WithParamInterface<RunModeCase> {};

TEST_P(RunModes, TheEndOfARunSnapsAndRepeatsByType) {
  const RunModeCase& c = GetParam();
  engine::GameObject& icon = object("Icon");
  auto* jelly = icon.addComponent<ui::TransitionJelly>();
  jelly->from = {1, 1, 1};
  jelly->to = {2, 2, 2};
  jelly->duration = 0.5f;
  jelly->type = c.type;
  // Without this the component would remove itself at the end of the run, and the pointer read
  // below would no longer be valid.
  jelly->oneTime = false;
  int completions = 0;
  jelly->completeAction.addListener([&] { ++completions; });
  frames(11, kStep);  // the run ends on the tenth or eleventh frame, whichever the sums land on
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(jelly->isRunning(), c.running);
  EXPECT_EQ(jelly->direction(), c.direction);
  frames(1, kStep);
  // One frame moves the scale by 0.05 / 0.5 = 0.1. Since the run may end a frame earlier or later,
  // the tolerance has to be slightly more than one such step.
  EXPECT_NEAR(icon.transform().localScale->x, c.scaleAfter, 0.11);
}

INSTANTIATE_TEST_SUITE_P(Types, RunModes,
                         testing::Values(RunModeCase{"OnceStopsAtTheEnd", ui::TweenType::Once, false, 1, 2.f},
                                         RunModeCase{"LoopStartsOverFromTheStart", ui::TweenType::Loop, true, 1, 1.1f},
                                         RunModeCase{"PingPongTurnsBack", ui::TweenType::PingPong, true, -1, 1.9f}),
                         test::ByName());

// oneTime is left at its default here and wins over the repeat. Twelve frames are 0.6 s, so a run
// that had turned back would already be below 2.
TEST_F(UiWorld, APingPongLeftOneTimeLeavesAfterItsFirstForwardRun) {
  engine::GameObject& icon = object("Icon");
  auto* jelly = icon.addComponent<ui::TransitionJelly>();
  jelly->to = {2, 2, 2};
  jelly->duration = 0.5f;
  jelly->type = ui::TweenType::PingPong;
  frames(12, kStep);
  EXPECT_EQ(icon.getComponent<ui::TransitionJelly>(), nullptr);
  EXPECT_EQ(icon.transform().localScale.get(), (engine::Vec3{2, 2, 2}));
}

TEST_F(UiWorld, AnIndexPastTheListRunsOnACopyOfTheOwnTimingAndAnIndexInItOnTheSetItself) {
  auto* jelly = object("Icon").addComponent<ui::TransitionJelly>();
  // No run may begin by itself, so the timing read below comes only from the explicit start calls.
  jelly->runOnStart = false;
  jelly->duration = 2;
  jelly->transitionParams = {
      {0.1f, 0, ui::EaseType::Linear}, {0.2f, 0, ui::EaseType::Linear}, {0.3f, 0, ui::EaseType::Linear}};
  // Index 5 is past the three sets. The duration of 2 matches none of them, which shows that the
  // component's own timing was taken.
  jelly->start(true, 5);
  ASSERT_NE(jelly->timing(), nullptr);
  EXPECT_EQ(jelly->timing()->duration, 2);
  for (const auto& set : jelly->transitionParams) EXPECT_NE(jelly->timing(), &set);
  // A backward start begins at the end of the set's time, so elapsed is 0.2 at once and would
  // count down from there.
  jelly->start(false, 1);
  EXPECT_EQ(jelly->timing(), &jelly->transitionParams[1]);
  EXPECT_FLOAT_EQ(jelly->elapsed(), 0.2f);
  EXPECT_EQ(jelly->direction(), -1);
}

TEST_F(UiWorld, ASetsDelayWaitsTheComponentsOwnDelay) {
  auto* jelly = object("Icon").addComponent<ui::TransitionJelly>();
  jelly->runOnStart = false;
  jelly->transitionParams = {{1, 0.5f, ui::EaseType::Linear}};
  // The set's delay of 0.5 only decides that there is a wait at all, so the run has not begun when
  // this call returns.
  jelly->start(true, 0);
  EXPECT_FALSE(jelly->isRunning());
  frames(1, kStep);
  EXPECT_TRUE(jelly->isRunning()) << "the wait is the component's delay of 0 s, not the set's 0.5 s";
  frames(1, kStep);
  // Two frames have passed but only one step is counted: the first frame ended the wait, and the
  // second was the first to advance the run.
  EXPECT_NEAR(jelly->elapsed(), kStep, 1e-6);
}

// Four frames are 0.2 s, twice the duration, so both runs have time to end. The second one stops
// as the first did, but the count stays at 1.
TEST_F(UiWorld, ASecondRunOfOnceFiresNoCallback) {
  auto* jelly = object("Icon").addComponent<ui::TransitionJelly>();
  jelly->duration = 0.1f;
  jelly->oneTime = false;
  int completions = 0;
  jelly->completeAction.addListener([&] { ++completions; });
  frames(4, kStep);
  ASSERT_EQ(completions, 1);
  ASSERT_FALSE(jelly->isRunning());
  jelly->playForward();
  frames(4, kStep);
  EXPECT_FALSE(jelly->isRunning());
  EXPECT_EQ(completions, 1);
}

TEST_F(UiWorld, AFadeChangesTheImageAndLeavesTheCanvasGroup) {
  engine::GameObject& panel = object("Panel");
  auto* image = panel.addComponent<engine::Image>();
  auto* group = panel.addComponent<engine::CanvasGroup>();
  auto* fade = panel.addComponent<ui::TransitionAlpha>();
  fade->duration = 1;
  // Ten frames are half of the 1 s run, where a linear fade between 0 and 1 stands at 0.5 in
  // either direction.
  frames(10, kStep);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
  EXPECT_EQ(static_cast<float>(group->alpha), 1.f);
}

// Hiding the panel puts it back at its start scale straight away, without a frame in between, so
// it cannot flash at full size when shown again. The component must outlive its first run for
// this, hence oneTime is off.
TEST_F(UiWorld, AScaledPanelAnimatesInAgainEveryTimeItIsShown) {
  engine::GameObject& panel = object("Panel");
  auto* pop = panel.addComponent<ui::TransitionScale>();
  pop->from = {0, 0, 0};
  pop->to = {1, 1, 1};
  pop->duration = 0.5f;
  pop->oneTime = false;
  panel.setActive(false);
  EXPECT_EQ(panel.transform().localScale.get(), (engine::Vec3{0, 0, 0})) << "hidden, it is back at its start";
  panel.setActive(true);
  frames(5, kStep);  // twelve physics steps of 0.02 s
  // Twelve steps are 0.24 s of 0.5 s, or 0.48, so the tolerance has to cover time that advances in
  // physics steps and not in frames.
  EXPECT_NEAR(panel.transform().localScale->x, 0.5f, 0.05f);
  frames(6, kStep);
  EXPECT_EQ(panel.transform().localScale.get(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace ui_motion_test
