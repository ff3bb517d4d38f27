// Loop kinds, the values after each loop, completion, and frames long enough to skip loops.
#include <vector>

#include "tests/engine/tween/tween_test_support.h"
#include "tests/support/case_names.h"

namespace {

using engine::Ease;
using engine::LoopType;
using tween_test::Probe;
using tween_test::TweenTest;

// One row per loop kind. The tests play three one-second loops towards 10, so afterEachLoop holds
// three values and atEnd repeats its last one.
struct LoopCase {
  const char* name;
  LoopType type;
  Ease ease;
  std::vector<float> afterEachLoop;  // read from onStepComplete
  float at1_25;                      // a quarter into the second loop
  float atEnd;
};

// At 1.25 s the second loop is a quarter done. Restart reads 10 * 0.25 = 2.5, yoyo comes back from
// 10 to 7.5, and incremental starts from 10 and reads 12.5. The eased yoyo reads 10 * (1 - 0.25 *
// 0.25) = 9.375; easing the return leg afresh would give a different value.
const LoopCase kLoopCases[] = {
    {"restart", LoopType::Restart, Ease::Linear, {10, 10, 10}, 2.5f, 10},
    {"yoyo", LoopType::Yoyo, Ease::Linear, {10, 0, 10}, 7.5f, 10},
    // The way back retraces the curve: a quarter back from the end is OutQuad(0.75).
    {"yoyo eased", LoopType::Yoyo, Ease::OutQuad, {10, 0, 10}, 9.375f, 10},
    {"incremental", LoopType::Incremental, Ease::Linear, {10, 20, 30}, 12.5f, 30},
};

class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesAfterEachLoop) {
  const LoopCase& c = GetParam();
  Probe p;
  std::vector<float> steps;
  int completions = 0;
  linear(p, 10, 1)
      .setEase(c.ease)
      .setLoops(3, c.type)
      .onStepComplete([&] { steps.push_back(p.value); })
      .onComplete([&] { ++completions; });

  // Five frames of 0.25 s make 1.25 s. A quarter is exact in binary, so the loop boundaries fall
  // on whole frames.
  step(0.25f, 5);
  EXPECT_NEAR(p.value, c.at1_25, 1e-4f);
  // Seven more frames make twelve in all, exactly the 3 s that the loops last.
  step(0.25f, 7);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(p.value, c.atEnd, 1e-4f);
  // This stops the test on a wrong count, because the loop below indexes both vectors with the
  // same i.
  ASSERT_EQ(steps.size(), c.afterEachLoop.size());
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.afterEachLoop[i], 1e-4f) << "loop " << i;
  // Another second after the end: a finished tween must neither move the value nor complete again.
  step(0.25f, 4);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(p.value, c.atEnd, 1e-4f);
}

TEST_P(TweenLoops, OneLongFrameFinishesEveryLoopItSkips) {
  const LoopCase& c = GetParam();
  Probe p;
  std::vector<float> steps;
  int completions = 0;
  linear(p, 10, 1)
      .setEase(c.ease)
      .setLoops(3, c.type)
      .onStepComplete([&] { steps.push_back(p.value); })
      .onComplete([&] { ++completions; });

  // 5 s covers all three loops with 2 s to spare. Each skipped loop still has to write its own end
  // value before its onStepComplete, so the recorded steps match those of the frame-by-frame test.
  step(5.f);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(p.value, c.atEnd, 1e-4f);
  ASSERT_EQ(steps.size(), c.afterEachLoop.size());
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.afterEachLoop[i], 1e-4f) << "loop " << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoops, testing::ValuesIn(kLoopCases), test::ByName());

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    Probe p;
    int steps = 0, completions = 0, kills = 0;
    auto t = linear(p, 1, 0.5f)
                 .setLoops(-1, type)
                 .onStepComplete([&] { ++steps; })
                 .onComplete([&] { ++completions; })
                 .onKill([&] { ++kills; });
    // 1000 frames of 0.1 s are 100 s, or 200 loops of 0.5 s. The check allows one loop either way
    // because 0.1 is not exact in binary.
    step(0.1f, 1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_NEAR(steps, 200, 1);
    EXPECT_TRUE(t.isActive());
    // Completing an endless tween plays out its current loop and ends it without a completion.
    t.complete();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.isActive());
    // The callbacks hold this iteration's locals by reference, so no tween may outlive them into
    // the next kind.
    tw.killAll();
  }
}

TEST_F(TweenTest, CallbacksRunInOrderAroundTheLastLoop) {
  Probe p;
  std::vector<std::string> events;
  linear(p, 1, 1)
      .setLoops(2)
      .setDelay(0.5f)
      .onStart([&] { events.push_back("start@" + std::to_string(static_cast<int>(p.value))); })
      .onStepComplete([&] { events.push_back("step"); })
      .onComplete([&] { events.push_back("complete"); })
      .onKill([&] { events.push_back("kill"); });
  step(0.25f);
  EXPECT_TRUE(events.empty()) << "still in its delay";
  // With the first 0.25 s this makes 2.5 s: the 0.5 s delay and two loops of 1 s. The last loop
  // reports its step before the completion, and the kill comes after both.
  step(0.25f, 9);
  std::vector<std::string> expected = {"start@0", "step", "step", "complete", "kill"};
  EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, DelayComesBeforeTheFirstLoopOnly) {
  Probe p;
  linear(p, 10, 1).setDelay(1).setLoops(2);
  step(1.5f);  // the delay, then half of the first loop
  EXPECT_NEAR(p.value, 5, 1e-4f);
  // At 2.5 s a delay before each loop would still be holding the second one back until 3 s.
  step(1.f);  // no second delay: half of the second loop
  EXPECT_NEAR(p.value, 5, 1e-4f);
}

TEST_F(TweenTest, RelativeTweensAndIncrementalLoopsOfVectors) {
  engine::Transform& t = object().transform();
  t.localPosition = {1, 0, 0};
  // The relative target is added to the start, so y goes from 0 to 2 and then from 2 to 4 while x
  // keeps its 1. At 1.5 s y is 2 + 1 = 3.
  tw.localMove(t, {0, 2, 0}, 1).setRelative().setEase(Ease::Linear).setLoops(2, LoopType::Incremental);
  step(1.5f);
  EXPECT_NEAR(t.localPosition->y, 3, 1e-4f);
  EXPECT_NEAR(t.localPosition->x, 1, 1e-4f);
  // This runs to 2.5 s, past the end at 2 s, and y must stop at 4.
  step(1.f);
  EXPECT_NEAR(t.localPosition->y, 4, 1e-4f);
}

TEST_F(TweenTest, IntValuesRoundToTheNearestStep) {
  std::vector<int> seen;
  tw.valueInt(0, 3, 1, [&](int v) { seen.push_back(v); }).setEase(Ease::Linear);
  // The sixth frame comes after the end at 1 s and adds no call. Truncating instead of rounding
  // would give 0, 1, 1, 2, 3.
  step(0.2f, 6);
  std::vector<int> expected = {1, 1, 2, 2, 3};  // 0.6, 1.2, 1.8, 2.4, 3; nothing once finished
  EXPECT_EQ(seen, expected);
}

}  // namespace
