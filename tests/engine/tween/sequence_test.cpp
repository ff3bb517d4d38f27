// Sequences: placement on the timeline, children skipped by long frames, loops of a whole
// sequence, and children whose targets die.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"
#include "tests/support/case_names.h"

namespace {

using engine::Ease;
using engine::LoopType;
using tween_test::Probe;
using tween_test::TweenTest;

// Builds sequences from linear tweens on the probes, moves time on with step() and compares the
// probe values and the order of callbacks. note() makes a child write its name to events when it
// completes, and timeline() uses it to build the sequence that the first two tests share.
// SequenceLoops adds a parameter to the same fixture to run one sequence under each loop type.
// Callbacks hold pointers into the fixture or references to test locals, so no step may run after
// those are gone.
class SequenceTest : public TweenTest {
 protected:
  // a: 0..1 over 1 s; a gap of 0.5 s; b: 0..1 over 1 s with c joined to it over 0.5 s; a callback.
  engine::Sequence timeline() {
    // The pieces lie at a 0 to 1, a gap to 1.5, b 1.5 to 2.5, c 1.5 to 2 and the callback at 2.5.
    // join() starts c together with b, not after it.
    auto seq = tw.sequence();
    seq.append(note(linear(a, 1, 1), "a"))
        .appendInterval(0.5f)
        .append(note(linear(b, 1, 1), "b"))
        .join(note(linear(c, 1, 0.5f), "c"))
        .appendCallback([this] { events.push_back("callback"); });
    seq.onComplete([this] { events.push_back("sequence"); });
    return seq;
  }
  engine::Tween note(engine::Tween t, std::string name) {
    // The name is captured by value because the parameter is gone by the time the tween completes.
    t.onComplete([this, name] { events.push_back(name); });
    return t;
  }
  Probe a, b, c;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, ChildrenPlayAtTheirPlaceOnTheTimeline) {
  struct Sample {
    float at;
    float a, b, c;
  };
  // Times count from the start of the sequence. At 1.75 both b and c have run for 0.25 s, which is
  // a quarter of b but half of c.
  const Sample samples[] = {
      {0.5f, 0.5f, 0, 0}, {1.25f, 1, 0, 0}, {1.75f, 1, 0.25f, 0.5f}, {2.25f, 1, 0.75f, 1}, {2.5f, 1, 1, 1}};
  auto seq = timeline();
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
  float now = 0;
  for (const auto& s : samples) {
    // step() takes the time to add, so the sample times are turned into differences.
    step(s.at - now);
    now = s.at;
    EXPECT_NEAR(a.value, s.a, 1e-4f) << "at " << s.at;
    EXPECT_NEAR(b.value, s.b, 1e-4f) << "at " << s.at;
    EXPECT_NEAR(c.value, s.c, 1e-4f) << "at " << s.at;
  }
  // c comes before b because it ends at 2 and b at 2.5.
  std::vector<std::string> expected = {"a", "c", "b", "callback", "sequence"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, ChildrenSkippedByOneLongFrameStillFinishInOrder) {
  timeline();
  step(0.25f);
  // One frame now jumps over the ends of both b and c. They start together, and b, which was added
  // first, reports first although c ends earlier.
  step(10.f);
  std::vector<std::string> expected = {"a", "b", "c", "callback", "sequence"};
  EXPECT_EQ(events, expected);
  EXPECT_FLOAT_EQ(a.value, 1);
  EXPECT_FLOAT_EQ(b.value, 1);
  EXPECT_FLOAT_EQ(c.value, 1);
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenReached) {
  auto seq = tw.sequence();
  seq.append(linear(a, 1, 1)).append(linear(a, 3, 1)).append(tw.valueInt(0, 4, 1, [this](int v) { b.value = v; }));
  step(1.5f);
  // Half way from 1 to 3 is 2. A start value read when the tween was made would be 0 and give 1.5.
  EXPECT_NEAR(a.value, 2, 1e-4f) << "the second tween starts where the first ended";
  step(5.f);
  EXPECT_FLOAT_EQ(a.value, 3);
  EXPECT_FLOAT_EQ(b.value, 4);
}

TEST_F(SequenceTest, LoopedChildAndDelayedChildInsideASequence) {
  std::vector<float> childSteps;
  auto seq = tw.sequence();
  seq.append(linear(a, 1, 0.5f).setLoops(2, LoopType::Yoyo).onStepComplete([&] { childSteps.push_back(a.value); }))
      .append(linear(b, 1, 1).setDelay(0.5f))
      .insert(0.25f, linear(c, 1, 0.5f));
  // a fills 0 to 1, b waits until 1.5 and ends at 2.5. insert() places c at an absolute time, 0.25
  // to 0.75, so it adds no length.
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f) << "two loops of 0.5, a delay of 0.5 and 1 s";
  step(0.5f);
  EXPECT_NEAR(c.value, 0.5f, 1e-4f);
  step(1.f);
  EXPECT_NEAR(b.value, 0, 1e-5f) << "b's delay is a gap before it";
  step(0.5f);
  EXPECT_NEAR(b.value, 0.5f, 1e-4f);
  step(5.f);
  // The yoyo child ends its first loop at 1 and its second back at 0, even though the sequence
  // runs on past it.
  std::vector<float> expected = {1, 0};
  EXPECT_EQ(childSteps, expected);
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
  auto seq = tw.sequence();
  // Each prepend pushes back what is already there: the gap takes 0 to 0.25, b 0.25 to 0.75 and a
  // 0.75 to 1.75.
  seq.append(linear(a, 1, 1)).prepend(linear(b, 1, 0.5f)).prependInterval(0.25f);
  EXPECT_FLOAT_EQ(seq.duration(), 1.75f);
  step(0.5f);
  EXPECT_NEAR(b.value, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(a.value, 0);
  step(0.75f);
  EXPECT_NEAR(a.value, 0.5f, 1e-4f);
}

struct SequenceLoopCase {
  const char* name;
  LoopType type;
  float at1_75, at2_25, atEnd;  // a callback, then a: 0..1 over 1 s, then 0.5 s of nothing; twice
  int callbacks;                // callbacks fire on the way forward only
};

// One loop lasts 1.5 s, so 1.75 is 0.25 into the second. Restart gives 0.25 and incremental 1 +
// 0.25. Yoyo is then running backwards at 1.25, past the end of a, so a still reads 1; at 2.25 it
// has come back to 0.75.
const SequenceLoopCase kSequenceLoops[] = {
    {"restart", LoopType::Restart, 0.25f, 0.75f, 1, 2},
    {"yoyo", LoopType::Yoyo, 1, 0.75f, 0, 1},
    {"incremental", LoopType::Incremental, 1.25f, 1.75f, 2, 2},
};

class SequenceLoops : public SequenceTest, public testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, WholeSequenceLoops) {
  const auto& c = GetParam();
  int callbacks = 0, steps = 0, completions = 0;
  auto seq = tw.sequence();
  seq.appendCallback([&] { ++callbacks; }).append(linear(a, 1, 1)).appendInterval(0.5f);
  seq.setLoops(2, c.type).onStepComplete([&] { ++steps; }).onComplete([&] { ++completions; });
  step(1.75f);
  EXPECT_NEAR(a.value, c.at1_75, 1e-4f);
  step(0.5f);
  EXPECT_NEAR(a.value, c.at2_25, 1e-4f);
  step(0.75f);
  EXPECT_NEAR(a.value, c.atEnd, 1e-4f);
  EXPECT_EQ(callbacks, c.callbacks);
  // The end of the last loop counts as a step too, while completion comes once for the whole
  // sequence.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SequenceLoops, testing::ValuesIn(kSequenceLoops), test::ByName());

TEST_F(SequenceTest, ChildWhoseTargetDiesEndsTheSequenceQuietly) {
  engine::GameObject* go = world.createObject("Doomed");
  int calls = 0, kills = 0;
  auto seq = tw.sequence();
  seq.append(linear(a, 1, 1, go)).appendCallback([&] { ++calls; }).append(linear(b, 1, 1));
  seq.onComplete([&] { ++calls; }).onKill([&] { ++kills; });
  step(0.5f);
  world.destroy(go);
  step(5.f);
  // Both the appended callback and onComplete add to calls, so zero means neither ran after the
  // target died.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(b.writes, 0);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, NestedSequencesAndRefusedChildren) {
  auto inner = tw.sequence();
  inner.append(linear(a, 1, 1)).append(linear(b, 1, 1));
  auto outer = tw.sequence();
  outer.append(linear(c, 1, 1)).append(inner);
  // c takes 0 to 1 and the inner sequence 1 to 3.
  EXPECT_FLOAT_EQ(outer.duration(), 3);

  auto started = linear(c, 5, 1);
  step(0.5f);
  outer.append(started);
  EXPECT_FLOAT_EQ(outer.duration(), 3) << "a started sequence takes nothing more";
  EXPECT_TRUE(
      world.log().contains("A tween can go into a sequence only before either of them has started, and only once"));

  inner.kill();  // controls on a nested sequence are ignored, with a warning
  EXPECT_TRUE(inner.isActive());
  // This tween also drives c, so it is stopped before the outer sequence goes on.
  started.kill();
  // The outer time is now 2.5, so the inner sequence is at 1.5 and b is half way.
  step(2.f);
  EXPECT_NEAR(b.value, 0.5f, 1e-4f);
  step(1.f);
  EXPECT_FALSE(outer.isActive());
  EXPECT_FLOAT_EQ(b.value, 1);
}

}  // namespace
