/*
 * Checks coroutine routines and calls delayed by name against the world's clocks. Waiter and
 * Caller append a clock reading whenever they run, so the length of the list tells how often and
 * the values tell when. Tests advance time with runFrame or runSeconds, and a time scale of 0
 * stops scaled time while unscaled time goes on. The world holds the pending work, which
 * w.routines() and w.invokes() let the tests count.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Writes the game time at each resume point.
class Waiter : public engine::Component {
 public:
  // Holds seconds after the two waits but frame numbers after frames().
  std::vector<double> marks;
  engine::Routine scaled(double s) {
    co_await engine::wait(s);
    marks.push_back(world().time().time);
  }
  engine::Routine realtime(double s) {
    co_await engine::waitRealtime(s);
    marks.push_back(world().time().unscaledTime);
  }
  engine::Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::nextFrame();
      marks.push_back(static_cast<double>(world().time().frameCount));
    }
  }
  engine::Routine throwing() {
    // Suspends once first, so the exception is thrown while a frame resumes the routine and not
    // inside startRoutine.
    co_await engine::nextFrame();
    throw std::runtime_error("boom");
  }
};

Waiter* makeWaiter(engine::World& w) { return w.createObject("w")->addComponent<Waiter>(); }

void runSeconds(engine::World& w, double seconds) {
  // Measured in unscaled time, so the loop ends even at time scale 0. The small margin keeps a sum
  // of many 1/60 steps that lands just under the end from costing an extra frame.
  double end = w.time().unscaledTime + seconds - 1e-9;
  while (w.time().unscaledTime < end) w.runFrame(kFrame);
}

TEST(Routines, ScaledWaitResumesOnTheFirstFrameAtOrPastItsTime) {
  engine::World w;
  Waiter* r = makeWaiter(w);
  r->startRoutine(r->scaled(3.0));
  // Runs 179 of the 180 frames, to about 2.983 s, where the wait must still hold.
  runSeconds(w, 3.0 - kFrame);
  EXPECT_TRUE(r->marks.empty());
  w.runFrame(kFrame);  // its tick takes the clock to 3 s
  ASSERT_EQ(r->marks.size(), 1u);
  EXPECT_NEAR(r->marks[0], 3.0, 1e-6);
}

TEST(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealtimeWaits) {
  engine::World w;
  Waiter* scaled = makeWaiter(w);
  Waiter* real = makeWaiter(w);
  scaled->startRoutine(scaled->scaled(0.5));
  real->startRoutine(real->realtime(0.5));
  // Set after both routines have started, so it has to hold a wait that is already pending.
  w.setTimeScale(0);
  runSeconds(w, 1.0);
  EXPECT_TRUE(scaled->marks.empty());
  ASSERT_EQ(real->marks.size(), 1u);
  EXPECT_NEAR(real->marks[0], 0.5, kFrame);
  w.setTimeScale(1);
  // No scaled time passed during the pause, so the full half second is still to run; the extra
  // frame absorbs rounding.
  runSeconds(w, 0.5 + kFrame);
  EXPECT_EQ(scaled->marks.size(), 1u);
}

TEST(Routines, NextFrameResumesOncePerFrame) {
  engine::World w;
  Waiter* r = makeWaiter(w);
  r->startRoutine(r->frames(3));
  for (int i = 0; i < 5; ++i) w.runFrame(kFrame);
  // The first resume already sees frame 1, and the two frames after the routine ends add nothing.
  EXPECT_EQ(r->marks, (std::vector<double>{1, 2, 3}));
}

TEST(Routines, StopWithDeactivationAndDestruction) {
  engine::World w;
  Waiter* off = makeWaiter(w);
  Waiter* gone = makeWaiter(w);
  off->startRoutine(off->frames(5));
  gone->startRoutine(gone->frames(5));
  w.runFrame(kFrame);
  w.runFrame(kFrame);
  off->gameObject().setActive(false);
  w.destroy(&gone->gameObject());
  // No frame has run since the two calls above, so both routines must be gone at once and not at
  // the end of a frame.
  EXPECT_EQ(w.routines().running(), 0u);
  off->gameObject().setActive(true);  // a routine does not come back with its object
  for (int i = 0; i < 5; ++i) w.runFrame(kFrame);
  EXPECT_EQ(off->marks.size(), 1u);
}

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
  engine::World w;
  Waiter* r = makeWaiter(w);
  r->startRoutine(r->throwing());
  // Runs on the same component as the throwing routine, so the failure must end neither the
  // component nor its other routines.
  r->startRoutine(r->frames(2));
  for (int i = 0; i < 3; ++i) w.runFrame(kFrame);
  EXPECT_EQ(r->marks.size(), 2u);
  EXPECT_EQ(w.log().lines().size(), 1u);
}

class Caller : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Caller";
  std::vector<double> calls;
  void Fire() { calls.push_back(world().time().time); }
  // invoke finds the operation by this registered name; an unregistered one is refused, as "Nope"
  // is below.
  static void reflect(engine::TypeBuilder<Caller>& b) { b.op("Fire", &Caller::Fire); }
};

TEST(DelayedCalls, RunAtTheirTimeAndCancelByName) {
  engine::World w;
  auto* c = w.createObject("c")->addComponent<Caller>();
  c->invoke("Fire", 0.5);
  c->invoke("Fire", 1.0);
  EXPECT_TRUE(c->isInvoking("Fire"));
  // 0.75 s falls between the two due times: one call has run and the other is still there to
  // cancel.
  runSeconds(w, 0.75);
  ASSERT_EQ(c->calls.size(), 1u);
  EXPECT_NEAR(c->calls[0], 0.5, kFrame);
  c->cancelInvoke("Fire");
  EXPECT_FALSE(c->isInvoking("Fire"));
  // Goes on to about 1.75 s, well past the cancelled call's time of 1.0 s.
  runSeconds(w, 1.0);
  EXPECT_EQ(c->calls.size(), 1u);
}

TEST(DelayedCalls, HeldByTimeScaleZeroAndDroppedWithTheirComponent) {
  engine::World w;
  auto* held = w.createObject("held")->addComponent<Caller>();
  auto* dropped = w.createObject("dropped")->addComponent<Caller>();
  held->invoke("Fire", 0.1);
  dropped->invoke("Fire", 0.1);
  w.setTimeScale(0);
  runSeconds(w, 0.5);
  EXPECT_TRUE(held->calls.empty());
  // Destroyed with its call still pending, so the queue has to let go of it.
  w.destroy(&dropped->gameObject());
  w.setTimeScale(1);
  runSeconds(w, 0.5);
  EXPECT_EQ(held->calls.size(), 1u);
  // Empty because the held call ran and the dropped one went with its component.
  EXPECT_EQ(w.invokes().size(), 0u);
}

TEST(DelayedCalls, UnknownOperationIsReportedNotScheduled) {
  engine::World w;
  auto* c = w.createObject("c")->addComponent<Caller>();
  c->invoke("Nope", 0);
  EXPECT_TRUE(w.log().contains("Trying to Invoke method: Caller.Nope couldn't be called."));
  // Checked before any frame, so even with a delay of 0 the name is tested when invoke is called.
  EXPECT_EQ(w.invokes().size(), 0u);
}

}  // namespace
