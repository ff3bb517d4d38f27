// Tweens driven by World frames: clocks and time scale, destroyed targets, failing callbacks,
// and the transform tweens.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/tween/tween_test_support.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;
using tween_test::Probe;
using tween_test::TweenTest;

TEST_F(TweenTest, ValueTweenReadsHalfWayAfterHalfItsTimeInFrames) {
  // Both start outside the 0 to 1 range, so a setter that is not called cannot pass for a result.
  float linearValue = -1, defaultValue = -1;
  tw.value(0.f, 1.f, 3.f, [&](float v) { linearValue = v; }).setEase(Ease::Linear);
  tw.value(0.f, 1.f, 3.f, [&](float v) { defaultValue = v; });
  // 90 frames of 1/60 s are 1.5 s, half of the 3 s. Linear reads 0.5 there, and OutQuad reads 1 -
  // 0.5 * 0.5 = 0.75.
  for (int i = 0; i < 90; ++i) world.runFrame(1.0 / 60);
  EXPECT_NEAR(linearValue, 0.5f, 1e-4f);
  EXPECT_NEAR(defaultValue, 0.75f, 1e-4f) << "value tweens take the default ease, OutQuad";
}

// started is checked apart from the value, since a tween still in its delay and one that has just
// begun can both read 0.
struct ClockCase {
  const char* name;
  bool unscaled;
  double timeScale;
  float expected;  // 0..1 over 1 s after a 0.2 s delay, after five frames of 0.1 s
  bool started;
};

// Five frames give 0.5 s of real time. Less the 0.2 s delay, that leaves 0.3 s of a one-second
// tween, hence 0.3. At half speed the scaled clock gets 0.25 s and leaves 0.05. On a stopped
// scaled clock even the delay does not pass, so onStart does not run.
const ClockCase kClockCases[] = {
    {"scaled, stopped clock", false, 0, 0, false},   {"real time, stopped clock", true, 0, 0.3f, true},
    {"scaled, half speed", false, 0.5, 0.05f, true}, {"real time, half speed", true, 0.5, 0.3f, true},
    {"scaled, normal speed", false, 1, 0.3f, true},
};

TEST_F(TweenTest, DelaysAndPlayFollowTheirClock) {
  for (const auto& c : kClockCases) {
    SCOPED_TRACE(c.name);
    // A world per case keeps one case's time scale and tweens out of the next.
    engine::World w;
    w.setTimeScale(c.timeScale);
    Probe p;
    bool started = false;
    w.tweens()
        .to<float>(p.getter(), p.setter(), 1, 1)
        .setEase(Ease::Linear)
        .setDelay(0.2f)
        .setUpdate(c.unscaled)
        .onStart([&] { started = true; });
    for (int i = 0; i < 5; ++i) w.runFrame(0.1);
    EXPECT_NEAR(p.value, c.expected, 1e-4f);
    EXPECT_EQ(started, c.started);
  }
}

TEST_F(TweenTest, StoppedClockResumesWhereItLeftOff) {
  Probe p;
  linear(p, 1, 1).setDelay(0.2f);
  world.runFrame(0.1);
  world.setTimeScale(0);
  // A full second of frames at scale 0. If it counted, the 0.1 s left of the delay would run out
  // and the probe would be written.
  for (int i = 0; i < 10; ++i) world.runFrame(0.1);
  EXPECT_EQ(p.writes, 0) << "still in its delay";
  world.setTimeScale(1);
  // 0.1 s before the stop and 0.3 s after it make 0.4 s, which is 0.2 s past the delay.
  for (int i = 0; i < 3; ++i) world.runFrame(0.1);
  EXPECT_NEAR(p.value, 0.2f, 1e-4f);
}

// Ties tweens to one doomed object in several ways: through its transform, through a target passed
// at creation, and through setTarget. The tween on the survivor shows that the others end without
// disturbing it. The counters are members because the callbacks capture this and run after SetUp
// has returned.
class DestroyedTarget : public TweenTest {
 protected:
  // A tween on go's transform, one tied to a component of go, and one on an unrelated object.
  void SetUp() override {
    go = world.createObject("Doomed");
    survivor = world.createObject("Survivor");
    auto* part = go->addComponent<engine::Component>();
    tw.move(go->transform(), {0, 0, 10}, 1).onComplete([this] { ++completions; });
    tw.to<float>(p.getter(), p.setter(), 1, 1, part).onComplete([this] { ++completions; });
    // A value tween has no object of its own, so setTarget is what ties it to the component. It
    // alone counts updates and kills.
    tw.value(0.f, 1.f, 1, [this](float v) { q.value = v; })
        .setTarget(part)
        .onUpdate([this] { ++updates; })
        .onKill([this] { ++kills; });
    tw.move(survivor->transform(), {0, 0, 10}, 1).onComplete([this] { ++survivorCompletions; });
  }
  engine::GameObject* go = nullptr;
  engine::GameObject* survivor = nullptr;
  Probe p, q;
  int completions = 0, updates = 0, kills = 0, survivorCompletions = 0;
};

TEST_F(DestroyedTarget, EndsQuietlyWithoutTouchingTheTarget) {
  // One frame lets the tweens write first, so the counts below are compared with a running tween
  // and not with one that has yet to start.
  world.runFrame(0.25);
  int writes = p.writes, valueUpdates = updates;
  world.destroy(go);
  EXPECT_FALSE(tw.isTweening(go)) << "a destroyed target is not tweening, even before the step";
  // 2.5 s is well past the one-second tweens, so any tween still alive would have completed.
  for (int i = 0; i < 10; ++i) world.runFrame(0.25);
  EXPECT_EQ(p.writes, writes);
  EXPECT_EQ(updates, valueUpdates);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 0) << "no callback of a tween whose target is gone";
  EXPECT_EQ(survivorCompletions, 1);
  // The doomed tweens must have been dropped and not merely skipped, and the survivor's has
  // finished.
  EXPECT_EQ(tw.activeCount(), 0);
  // A write to a destroyed object could be caught and logged without failing the checks above, so
  // the log must hold no error either.
  for (const auto& line : world.log().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(DestroyedTarget, DestroyedByItsOwnCallbackStopsAtOnce) {
  // Clears the tweens made by SetUp, which leaves the one below as the only tween on go.
  tw.killAll();
  Probe r;
  int stepsSeen = 0;
  linear(r, 1, 0.1f, go).setLoops(5).onStepComplete([&] {
    ++stepsSeen;
    world.destroy(go);
  });
  // A third of a second covers three loops of 0.1 s and a third of the fourth. The step must stop
  // inside the frame after the first loop: carrying on would count more steps and leave r near
  // 0.33 instead of 1.
  world.runFrame(1.0 / 3);  // long enough for three loops
  EXPECT_EQ(stepsSeen, 1);
  EXPECT_NEAR(r.value, 1, 1e-5f) << "no write after the destroying callback";
}

TEST_F(TweenTest, FailingCallbacksAreLoggedAndOtherTweensGoOn) {
  Probe a, b, c;
  int completions = 0;
  // This callback throws when its tween completes, so it adds nothing to completions. The 2
  // expected below come from b and c.
  linear(a, 1, 0.5f).onComplete([] { throw engine::NullReference("target missing"); });
  int updates = 0;
  linear(b, 1, 0.5f)
      .onUpdate([&] {
        ++updates;
        throw std::runtime_error("bar broke");
      })
      .onComplete([&] { ++completions; });
  // The id is the name the log gives the tween, and the setter fails on its first write.
  tw.to<float>([] { return 0.f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 0.5f).setId("bad");
  linear(c, 1, 0.5f).onComplete([&] { ++completions; });
  // Tweens of 0.5 s end on the fourth frame of 0.125 s, which gives four updates. The fifth frame
  // would show any that went on. The setter's message must appear once and not once per frame.
  for (int i = 0; i < 5; ++i) world.runFrame(0.125);

  EXPECT_TRUE(world.log().contains("Null Reference Exception: target missing"));
  EXPECT_TRUE(world.log().contains("Exception in tween onUpdate: bar broke"));
  EXPECT_EQ(updates, 4) << "a throwing onUpdate does not stop its tween";
  EXPECT_EQ(world.log().count("Exception in tween \"bad\" setter: setter broke"), 1u)
      << "a failing setter ends its tween";
  EXPECT_EQ(completions, 2);
  EXPECT_NEAR(c.value, 1, 1e-5f);
  EXPECT_EQ(tw.activeCount(), 0);
}

// Angle in degrees between two rotations.
float apart(engine::Quat a, engine::Quat b) { return engine::angleBetween(a, b); }

TEST_F(TweenTest, RotateTurnsTheShortWayAndRotateByGoesAllTheWayRound) {
  engine::Transform& near = object("Near").transform();
  engine::Transform& spin = object("Spin").transform();
  near.setEulerAngles({0, 350, 0});
  // From 350 to 10 degrees the short way is 20 degrees up through 0, so the quarter point is 355.
  // The long way would be at 265 by then.
  tw.rotate(near, {0, 10, 0}, 1).setEase(Ease::Linear);
  // A full turn ends where it began, so only the readings on the way can show that it turned: 90
  // degrees at a quarter and 180 at half.
  tw.rotateBy(spin, {0, 360, 0}, 1).setEase(Ease::Linear);

  step(0.25f);
  EXPECT_LT(apart(near.rotation(), engine::Quat::euler({0, 355, 0})), 0.01f);
  EXPECT_LT(apart(spin.localRotation, engine::Quat::euler({0, 90, 0})), 0.01f);
  step(0.25f);
  EXPECT_LT(apart(near.rotation(), engine::Quat::identity()), 0.01f);
  EXPECT_LT(apart(spin.localRotation, engine::Quat::euler({0, 180, 0})), 0.01f);
  step(0.5f);
  EXPECT_LT(apart(near.rotation(), engine::Quat::euler({0, 10, 0})), 0.01f);
  EXPECT_LT(apart(spin.localRotation, engine::Quat::identity()), 0.01f);
}

TEST_F(TweenTest, PunchesAndShakesSwingAwayAndComeBackToTheStart) {
  engine::Transform& t = object().transform();
  t.localPosition = {1, 2, 3};
  t.localRotation = engine::Quat::euler({0, 30, 0});
  t.localScale = {2, 2, 2};
  // A copy, because the punch overwrites localRotation while the checks need the start.
  const engine::Quat startRotation = t.localRotation;
  tw.punchRotation(t, {0, 0, 20}, 0.5f, 10, 1.f);
  tw.punchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 4, 0.f);
  tw.shakePosition(t, 0.5f, {1, 1, 0});

  // smallestScale starts far above the real scale of 2, so the first sample replaces it.
  float furthestTurn = 0, smallestScale = 10;
  bool shook = false;
  // Twelve frames of 0.04 s are 0.48 s, just short of the 0.5 s the tweens last, so each sample is
  // taken in mid-swing.
  for (int i = 0; i < 12; ++i) {
    step(0.04f);
    furthestTurn = std::max(furthestTurn, apart(t.localRotation, startRotation));
    smallestScale = std::min(smallestScale, t.localScale->x);
    shook = shook || distance(t.localPosition, {1, 2, 3}) > 0.05f;
    EXPECT_NEAR(t.localPosition->z, 3, 1e-5f) << "no strength on z";
  }
  EXPECT_GT(furthestTurn, 5.f);
  EXPECT_NEAR(smallestScale, 2, 1e-4f) << "no elasticity: never below the start";
  EXPECT_TRUE(shook);
  // This passes the end at 0.5 s. The tolerances are tight because the final write has to restore
  // the start and not just come near it.
  step(0.1f);
  EXPECT_LT(apart(t.localRotation, startRotation), 1e-3f);
  EXPECT_NEAR(distance(t.localScale, {2, 2, 2}), 0, 1e-5f);
  EXPECT_NEAR(distance(t.localPosition, {1, 2, 3}), 0, 1e-5f);
}

// The path a shake takes after a few frames, in a world whose generator has `seed`.
std::vector<float> shakePath(std::uint64_t seed) {
  engine::World w;
  // The seed goes in before the shakes are made, so whatever they draw, at creation or later,
  // follows from it.
  w.random().reseed(seed);
  engine::Transform& t = w.createObject("Shaken")->transform();
  w.tweens().shakePosition(t, 1.f, {1, 1, 1}, 8);
  w.tweens().shakeRotation(t, 1.f, {10, 10, 10}, 8);
  std::vector<float> path;
  // Six frames reach 0.6 s of the one-second shakes, so both are still moving when sampled. Four
  // numbers a frame give a path of 24.
  for (int i = 0; i < 6; ++i) {
    w.runFrame(0.1);
    path.insert(path.end(), {t.localPosition->x, t.localPosition->y, t.localPosition->z, t.localRotation->x});
  }
  return path;
}

TEST(TweenShakes, FollowTheWorldsSeed) {
  // Exact comparison on purpose: the same seed must repeat each float, not just come close.
  EXPECT_EQ(shakePath(7), shakePath(7));
  EXPECT_NE(shakePath(7), shakePath(8)) << "the seed decides the shake";
}

TEST_F(TweenTest, AxisTweensUnderAParentLeaveTheOtherAxesAlone) {
  engine::GameObject& parent = object("Parent");
  engine::Transform& child = world.createObject("Child", &parent.transform())->transform();
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 2};
  // The two tweens run on one transform at the same time, so each may write only its own axis or
  // it would undo the other's. The parent's scale of 2 makes world y 4 a local y of 2, and local z
  // 3 a world z of 6.
  tw.moveY(child, 4, 1).setEase(Ease::Linear);       // world y
  tw.localMoveZ(child, 3, 1).setEase(Ease::Linear);  // local z, twice as far in the world
  step(0.5f);
  EXPECT_NEAR(distance(child.position(), {10, 2, 3}), 0, 1e-4f);
  step(0.5f);
  EXPECT_NEAR(distance(child.position(), {10, 4, 6}), 0, 1e-4f);
  EXPECT_NEAR(distance(child.localPosition, {0, 2, 3}), 0, 1e-4f);
}

TEST_F(TweenTest, AccessorTweensForWidgetsTargetTheWidget) {
  engine::GameObject& label = object("Label");
  auto* widget = label.addComponent<engine::Component>();
  engine::Vec2 anchor{0, 0};
  float size = 40;
  // The values live in locals that only the accessors reach, so the tween learns about the widget
  // solely from the last argument, its target.
  tw.anchorPos([&] { return anchor; }, [&](engine::Vec2 v) { anchor = v; }, {100, -50}, 1, widget)
      .setEase(Ease::Linear);
  tw.fontSize([&] { return size; }, [&](float v) { size = v; }, 80, 1, widget).setEase(Ease::Linear);
  step(0.5f);
  EXPECT_NEAR(anchor.x, 50, 1e-4f);
  EXPECT_NEAR(anchor.y, -25, 1e-4f);
  EXPECT_NEAR(size, 60, 1e-4f);
  EXPECT_TRUE(tw.isTweening(widget));
  EXPECT_FALSE(tw.isTweening(label)) << "the widget is the target, not its object";
  // kill returns how many tweens it ended, here the anchor and the font size tween.
  EXPECT_EQ(tw.kill(widget), 2);
}

TEST_F(TweenTest, WidgetTweensAnswerToTheirObjectAndEndWithTheWidget) {
  engine::GameObject& coin = object("Coin");
  auto* rect = coin.addComponent<engine::RectTransform>();
  auto* label = coin.addComponent<engine::Text>();
  label->fontSize = 40;
  // These overloads take the widget itself and also answer to its object, unlike the accessor
  // tweens above.
  tw.anchorPos(*rect, {325, 1582}, 1).setEase(Ease::Linear);
  tw.fontSize(*label, 60, 1).setEase(Ease::Linear);
  step(0.5f);
  EXPECT_NEAR(rect->anchoredPosition.x, 162.5f, 1e-3f);
  EXPECT_NEAR(label->fontSize, 50, 1e-4f);
  // Pause and play run back to back with no step between them, so the tweens lose no time.
  EXPECT_EQ(tw.pause(coin), 2) << "pausing the object's tweens reaches its widgets'";
  EXPECT_EQ(tw.play(coin), 2);
  world.destroy(label);  // freed at the end of the frame; the step runs before that
  // At 0.75 s the label would be at 55 if it were still written. The rect goes on to 1582 * 0.75 =
  // 1186.5, and its tween is the one left active.
  step(0.25f);
  EXPECT_NEAR(label->fontSize, 50, 1e-4f) << "a destroyed widget is not written";
  EXPECT_NEAR(rect->anchoredPosition.y, 1186.5f, 1e-2f);
  EXPECT_EQ(tw.activeCount(), 1);
}

}  // namespace
