// Routines, delayed calls and tweens run on one clock: started together with the same length,
// they end on the same frame, at the first tick that takes their clock to their end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/case_names.h"

namespace {

struct Ending {
  long long frame = -1;
  double clock = -1;
};

// Starts a one-second routine, delayed call and tween, on the scaled or the real clock.
class Starter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ClockStarter";
  bool realtime = false;
  bool startInFrame = true;  // from its first update; otherwise the test starts it between frames
  double startedAt = -1;
  Ending routine, delayed, tween;

  void update() override {
    if (startInFrame && startedAt < 0) begin();
  }
  void begin() {
    startedAt = clock();
    startRoutine(realtime ? waitOneReal() : waitOneScaled());
    if (!realtime) invoke("Mark", 1.0);
    world().tweens().value(0.f, 1.f, 1.f, [](float) {}).setUpdate(realtime).onComplete([this] { tween = now(); });
  }
  void Mark() { delayed = now(); }
  static void reflect(engine::TypeBuilder<Starter>& b) { b.op("Mark", &Starter::Mark); }

 private:
  double clock() const { return realtime ? world().time().unscaledTime : world().time().time; }
  Ending now() const { return {world().time().frameCount, clock()}; }
  // One wait per routine: clang 14 crashes splitting a coroutine that awaits in both branches.
  engine::Routine waitOneScaled() {
    co_await engine::wait(1.0);
    routine = now();
  }
  engine::Routine waitOneReal() {
    co_await engine::waitRealtime(1.0);
    routine = now();
  }
};

struct ClockCase {
  std::string name;
  double timeScale;
  bool realtime;
  bool startInFrame;
  std::function<double(int)> frameTime;  // of frame i
  long long expectedFrame;               // -1: only that all end together
};

double steady(int) { return 1.0 / 60.0; }
double uneven(int i) { return (i % 3 + 1) / 90.0; }

const ClockCase kCases[] = {
    {"ScaledInAFrame", 1, false, true, steady, 59},
    {"ScaledBetweenFrames", 1, false, false, steady, 59},
    {"ScaledAtHalfSpeed", 0.5, false, true, steady, 119},
    {"ScaledUnevenFrames", 1, false, true, uneven, -1},
    {"RealInAFrame", 1, true, true, steady, 59},
    {"RealAtHalfSpeed", 0.5, true, true, steady, 59},
    {"RealWithTheClockStopped", 0, true, false, steady, 59},
    {"RealUnevenFrames", 0.25, true, true, uneven, -1},
};

class OneClock : public testing::TestWithParam<ClockCase> {};

TEST_P(OneClock, SameLengthEndsOnTheSameFrame) {
  const ClockCase& c = GetParam();
  engine::World w;
  w.setTimeScale(c.timeScale);
  auto* s = w.createObject("s")->addComponent<Starter>();
  s->realtime = c.realtime;
  s->startInFrame = c.startInFrame;
  if (!c.startInFrame) s->begin();
  double lastTick = 0;
  for (int i = 0; i < 400 && s->routine.frame < 0; ++i) {
    lastTick = c.frameTime(i) * (c.realtime ? 1 : c.timeScale);
    w.runFrame(c.frameTime(i));
  }
  ASSERT_GE(s->routine.frame, 0) << "the routine never resumed";
  EXPECT_EQ(s->tween.frame, s->routine.frame);
  if (!c.realtime) {
    EXPECT_EQ(s->delayed.frame, s->routine.frame);
  }
  if (c.expectedFrame >= 0) {
    EXPECT_EQ(s->routine.frame, c.expectedFrame);
  }
  // The first tick at or past the end: the clock reads the end, or less than one frame past it.
  EXPECT_GE(s->routine.clock, s->startedAt + 1 - 1e-9);
  EXPECT_LT(s->routine.clock, s->startedAt + 1 + lastTick - 1e-9);
  EXPECT_DOUBLE_EQ(s->tween.clock, s->routine.clock);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneClock, testing::ValuesIn(kCases), test::ByName());

TEST(Clock, BrokenFrameTimesPassNoTime) {
  engine::World w;
  for (double bad :
       {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), -1.0}) {
    w.runFrame(bad);
    EXPECT_EQ(w.time().time, 0.0) << bad;
    EXPECT_EQ(w.time().unscaledTime, 0.0) << bad;
  }
  EXPECT_EQ(w.time().frameCount, 4);
  w.setTimeScale(std::nan(""));
  EXPECT_EQ(w.time().timeScale, 0.0);
  w.setTimeScale(1);
  w.runFrame(0.25);
  EXPECT_DOUBLE_EQ(w.time().time, 0.25);
}

}  // namespace
