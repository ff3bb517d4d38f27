// Control of tweens in play: pause and play by target, id, kind and all; kills with and without
// completion; the default ease; when new tweens join the step.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenManager;
using tween_test::Probe;
using tween_test::TweenTest;

// Three tweens of 0..10 over 1 s: one on object A, one on object B (id "b"), one value tween.
class ThreeTweens : public TweenTest {
 protected:
  // Runs before each test and is also called again by tests that go through several cases. Each
  // call makes new objects and points a and b at them, so pointers from an earlier round must not
  // be reused.
  void SetUp() override {
    a = world.createObject("A");
    b = world.createObject("B");
    linear(pa, 10, 1, a);
    linear(pb, 10, 1, b).setId("b");
    // Has no target object, so it can't be reached through a or b. The ease is set by hand because
    // the default is OutQuad, which would break the linear numbers below.
    tw.value(0.f, 10.f, 1, [this](float v) { pv.value = v; }).setEase(Ease::Linear);
  }
  // The order matches the held and killed lists in the case tables, which are indexed the same
  // way.
  std::vector<float> values() const { return {pa.value, pb.value, pv.value}; }

  engine::GameObject* a = nullptr;
  engine::GameObject* b = nullptr;
  Probe pa, pb, pv;
};

struct PauseCase {
  const char* name;
  // Both functions return how many tweens they changed. The object is passed in at the call
  // because SetUp makes a new one for each case.
  std::function<int(TweenManager&, engine::GameObject*)> pause;
  std::function<int(TweenManager&, engine::GameObject*)> play;
  std::vector<bool> held;  // A, B, value
};

const PauseCase kPauseCases[] = {
    {"by target",
     [](TweenManager& m, engine::GameObject* a) { return m.pause(a); },
     [](TweenManager& m, engine::GameObject* a) { return m.play(a); },
     {true, false, false}},
    {"by id",
     [](TweenManager& m, engine::GameObject*) { return m.pauseId("b"); },
     [](TweenManager& m, engine::GameObject*) { return m.playId("b"); },
     {false, true, false}},
    {"value tweens only",
     [](TweenManager& m, engine::GameObject*) { return m.pauseValueTweens(); },
     [](TweenManager& m, engine::GameObject*) { return m.playValueTweens(); },
     {false, false, true}},
    {"all",
     [](TweenManager& m, engine::GameObject*) { return m.pauseAll(); },
     [](TweenManager& m, engine::GameObject*) { return m.playAll(); },
     {true, true, true}},
};

TEST_F(ThreeTweens, PauseHoldsTheChosenTweensAndPlayResumesThemWhereTheyStopped) {
  for (const auto& c : kPauseCases) {
    SCOPED_TRACE(c.name);
    // Clears the tweens of the previous round, or of the first SetUp. They write to the same
    // probes and would mix with the new ones.
    tw.killAll();
    // Puts the probes back to their initial state so that the new tweens start from 0 again.
    pa = pb = pv = {};
    SetUp();
    step(0.25f);
    int expectedCount = static_cast<int>(std::count(c.held.begin(), c.held.end(), true));
    EXPECT_EQ(c.pause(tw, a), expectedCount);
    // Two steps of 0.25 bring the total to 0.75 s: running tweens reach 7.5 and held ones stay at
    // 2.5.
    step(0.25f, 2);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(values()[i], c.held[i] ? 2.5f : 7.5f, 1e-4f) << "tween " << i;
    EXPECT_TRUE(tw.isTweening(a)) << "a paused tween is still in play";
    EXPECT_EQ(c.play(tw, a), expectedCount);
    // The held tweens go on from 2.5 to 5 and do not catch up on the time they missed; the others
    // finish at 10.
    step(0.25f);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(values()[i], c.held[i] ? 5.f : 10.f, 1e-4f) << "tween " << i;
  }
}

TEST_F(ThreeTweens, TweensMarkedAsValueTweensPauseWithThem) {
  engine::Transform& icon = object("Icon").transform();
  // This tween has a target, so it joins the value tweens only through the mark.
  tw.scale(icon, 2.f, 1).setEase(Ease::Linear).setValueTween();  // a menu pulse
  // The mark works the other way too: a value tween with it turned off is left out of the group.
  engine::Tween unmarked = tw.valueInt(0, 10, 1, [](int) {}).setValueTween(false);
  step(0.25f);
  // The two are the marked icon tween and the one SetUp made for pv.
  EXPECT_EQ(tw.pauseValueTweens(), 2);
  step(0.5f);
  // The scale goes from 1 to 2, so it stopped at 1.25 after 0.25 s.
  EXPECT_NEAR(icon.localScale->x, 1.25f, 1e-4f);
  EXPECT_NEAR(pv.value, 2.5f, 1e-4f);
  EXPECT_NEAR(pa.value, 7.5f, 1e-4f);
  EXPECT_TRUE(unmarked.isPlaying());
  // Paused tweens can be killed as well: both were still on hold here.
  EXPECT_EQ(tw.killValueTweens(), 2);
  EXPECT_FALSE(tw.isTweening(icon));
}

TEST_F(ThreeTweens, KillsStopTheChosenTweens) {
  struct KillCase {
    const char* name;
    std::function<int(TweenManager&, engine::GameObject*)> kill;
    std::vector<bool> killed;
  };
  const KillCase cases[] = {
      {"by target", [](TweenManager& m, engine::GameObject* a) { return m.kill(a); }, {true, false, false}},
      {"by transform of the target",
       [](TweenManager& m, engine::GameObject* a) { return m.kill(a->transform()); },
       {true, false, false}},
      {"by id", [](TweenManager& m, engine::GameObject*) { return m.killId("b"); }, {false, true, false}},
      {"value tweens", [](TweenManager& m, engine::GameObject*) { return m.killValueTweens(); }, {false, false, true}},
      {"all", [](TweenManager& m, engine::GameObject*) { return m.killAll(); }, {true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tw.killAll();
    pa = pb = pv = {};
    SetUp();
    step(0.25f);
    int expectedCount = static_cast<int>(std::count(c.killed.begin(), c.killed.end(), true));
    EXPECT_EQ(c.kill(tw, a), expectedCount);
    // The count drops as soon as the kill returns, without waiting for a step.
    EXPECT_EQ(tw.activeCount(), 3 - expectedCount);
    step(0.25f);
    // A killed tween leaves its value where it was, at 2.5, and does not go back to the start or
    // on to the end.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(values()[i], c.killed[i] ? 2.5f : 5.f, 1e-4f) << "tween " << i;
    EXPECT_EQ(tw.isTweening(a), !c.killed[0]);
  }
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    Probe p;
    std::vector<std::string> events;
    engine::GameObject& go = object();
    linear(p, 10, 1, go)
        .setLoops(2, LoopType::Incremental)
        .onStepComplete([&] { events.push_back("step"); })
        .onComplete([&] { events.push_back("complete"); })
        .onKill([&] { events.push_back("kill"); });
    step(0.5f);
    EXPECT_EQ(tw.kill(go, complete), 1);
    // Completing from the middle of the first loop still reports the end of both loops, then
    // completion, then the kill. A plain kill reports only itself.
    std::vector<std::string> expected =
        complete ? std::vector<std::string>{"step", "step", "complete", "kill"} : std::vector<std::string>{"kill"};
    EXPECT_EQ(events, expected);
    // Two incremental loops of 10 end at 20, not 10; without completion the value stays at the 5
    // reached after half a second.
    EXPECT_NEAR(p.value, complete ? 20.f : 5.f, 1e-4f);
    EXPECT_EQ(tw.kill(go, complete), 0) << "a killed tween is out of play";
  }
}

TEST_F(TweenTest, HandlesControlTheirTweenAndReadInactiveOnceItEnds) {
  Probe p;
  auto t = linear(p, 10, 1);
  EXPECT_TRUE(t.isActive());
  step(0.25f);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  step(0.25f);
  // The second step passed while the tween was paused, so it does not count.
  EXPECT_NEAR(t.elapsed(), 0.25f, 1e-5f);
  t.play();
  // Starts at a value no loop count can have, so a callback that never ran would show.
  int loopsAtCompletion = -1;
  // The count is read inside the callback, while the handle still refers to a tween in play.
  t.onComplete([&] { loopsAtCompletion = t.completedLoops(); });
  step(1.f);
  EXPECT_EQ(loopsAtCompletion, 1);
  EXPECT_FALSE(t.isActive());
  step(0.1f);  // forgotten by the manager; the handle stays safe to use
  t.kill();
  // Settings on an ended tween must neither fail nor bring it back.
  t.setEase(Ease::InBack).setLoops(3);
  EXPECT_FALSE(t.isActive());
  // A handle that never had a tween reads the same as one whose tween has ended.
  EXPECT_FALSE(engine::Tween().isActive());
}

TEST_F(TweenTest, DefaultEaseAppliesToTweensCreatedAfterTheChange) {
  Probe before, after, again;
  EXPECT_EQ(tw.defaultEase(), Ease::OutQuad);
  tw.to<float>(before.getter(), before.setter(), 1, 1);
  tw.setDefaultEase(Ease::Linear);
  tw.to<float>(after.getter(), after.setter(), 1, 1);
  tw.setDefaultEase(Ease::InQuad);
  tw.to<float>(again.getter(), again.setter(), 1, 1);
  // Half way, OutQuad gives 0.75, linear 0.5 and InQuad 0.25, so each tween kept the default in
  // force when it was made.
  step(0.5f);
  EXPECT_NEAR(before.value, 0.75f, 1e-5f);
  EXPECT_NEAR(after.value, 0.5f, 1e-5f);
  EXPECT_NEAR(again.value, 0.25f, 1e-5f);

  // The default belongs to one world's tweens.
  engine::World other;
  EXPECT_EQ(other.tweens().defaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, TweensMadeDuringTheStepStartAtTheNextOne) {
  Probe first, second;
  // Stays -1 if the callback never runs, which keeps that apart from the 0 writes expected.
  int secondWritesAtFirstCompletion = -1;
  // The new tween is added while the manager is in the middle of its step, which is the case under
  // test.
  linear(first, 1, 0.1f).onComplete([&] {
    linear(second, 1, 1);
    secondWritesAtFirstCompletion = second.writes;
  });
  step(0.1f);
  EXPECT_EQ(secondWritesAtFirstCompletion, 0);
  EXPECT_EQ(second.writes, 0) << "made inside the step: waits for the next";
  step(0.5f);
  EXPECT_NEAR(second.value, 0.5f, 1e-5f) << "its first step counts that step's whole time";
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Probe p;
  linear(p, 10, 1).setDelay(0.5f);
  step(0.25f);
  p.value = 6;  // moved by something else while the tween waits
  // The delay ends here at 0.5 s, and only now is the start value read, as 6.
  step(0.25f);
  step(0.5f);
  // Half way from 6 to 10 is 8. A start read at creation would be 0 and give 5.
  EXPECT_NEAR(p.value, 8, 1e-4f);
}

}  // namespace
