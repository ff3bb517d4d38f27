/*
 * Feeds finger, mouse and scripted events to an Input and checks the touches, pointer and buttons
 * that each frame shows. Fed events wait until beginFrame, which turns them into the state the
 * queries read, so the tests feed first, begin a frame and then look. A finger shows one phase per
 * frame; events that would need a second phase are held over to a later frame. The last test goes
 * through a World, whose runFrame begins the input frame itself.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// The phases of every touch this frame, e.g. "0:Began 1:Moved".
std::string phases(const Input& in) {
  // Touches are listed in the order Input returns them, so the expected strings check order as
  // well as phase. A frame without touches gives an empty string.
  std::string out;
  for (const engine::Touch& t : in.touches()) {
    if (!out.empty()) out += " ";
    out += std::to_string(t.fingerId) + ":" + engine::touchPhaseName(t.phase);
  }
  return out;
}

struct FingerCase {
  const char* name;
  std::vector<std::function<void(Input&)>> feedBeforeFrame;  // one entry per frame
  // Its length sets how many frames the case runs.
  std::vector<std::string> expected;                         // phases seen on each frame
};

const FingerCase kFingerCases[] = {
    {"press, hold, move, release",
     {[](Input& in) {
        in.pressFinger(3, {10, 10});
      },
      [](Input&) {},
      [](Input& in) {
        in.moveFinger(3, {20, 10});
      },
      [](Input& in) { in.releaseFinger(3); }, [](Input&) {}},
     {"3:Began", "3:Stationary", "3:Moved", "3:Ended", ""}},
    {"press and release between two frames still shows both",
     {[](Input& in) {
        // Both events arrive before one frame. Began is shown first and Ended a frame later, so a
        // quick tap is not lost to code that looks once per frame.
        in.pressFinger(0, {1, 1});
        in.releaseFinger(0);
      },
      [](Input&) {}, [](Input&) {}},
     {"0:Began", "0:Ended", ""}},
    {"moves right after the press wait for the next frame",
     {[](Input& in) {
        in.pressFinger(0, {1, 1});
        // Began is shown without the move, which turns up as Moved on the next frame although
        // nothing new is fed then.
        in.moveFinger(0, {5, 1});
      },
      [](Input&) {}, [](Input&) {}},
     {"0:Began", "0:Moved", "0:Stationary"}},
    {"canceled fingers leave like ended ones",
     {[](Input& in) {
        in.pressFinger(1, {0, 0});
      },
      [](Input& in) { in.cancelFinger(1); }, [](Input&) {}},
     {"1:Began", "1:Canceled", ""}},
    {"two fingers keep press order and their own phases",
     {[](Input& in) {
        in.pressFinger(5, {0, 0});
      },
      [](Input& in) {
        // Finger 2 is listed after finger 5 because it was pressed later; the order does not
        // follow the ids.
        in.pressFinger(2, {9, 9});
        in.moveFinger(5, {1, 0});
      },
      [](Input& in) { in.releaseFinger(5); }, [](Input&) {}},
     {"5:Began", "5:Moved 2:Began", "5:Ended 2:Stationary", "2:Stationary"}},
    {"a stray move or release of an unknown finger is ignored",
     {[](Input& in) {
        in.moveFinger(4, {1, 1});
        in.releaseFinger(4);
      },
      [](Input&) {}},
     {"", ""}},
    {"the same finger pressed again after its release comes back a frame later",
     {[](Input& in) {
        in.pressFinger(0, {0, 0});
      },
      [](Input& in) {
        in.releaseFinger(0);
        // The release and the new press share a frame, but one finger cannot show Ended and Began
        // together, so the press waits for the third frame.
        in.pressFinger(0, {3, 3});
      },
      [](Input&) {}},
     {"0:Began", "0:Ended", "0:Began"}},
};

TEST(InputFingers, PhasesFollowTheFedEvents) {
  for (const FingerCase& c : kFingerCases) {
    Input in;
    for (size_t f = 0; f < c.expected.size(); ++f) {
      // A case may list fewer feeds than frames; the frames left over run without new events.
      if (f < c.feedBeforeFrame.size()) c.feedBeforeFrame[f](in);
      in.beginFrame();
      EXPECT_EQ(phases(in), c.expected[f]) << c.name << ", frame " << f;
    }
  }
}

TEST(InputFingers, DeltaIsMovementSinceLastFrame) {
  Input in;
  in.pressFinger(0, {100, 100});
  in.beginFrame();
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{0, 0}));
  // The delta is measured from the last frame's position and not from the last event: 100 to 130
  // and 100 to 95 give (30, -5).
  in.moveFinger(0, {110, 100});
  in.moveFinger(0, {130, 95});  // several moves in one frame add up
  in.beginFrame();
  EXPECT_EQ(in.touch(0).position, (Vec2{130, 95}));
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{30, -5}));
  in.beginFrame();
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{0, 0}));
  // A move followed by a release in the same frame is not dropped: the Ended touch still carries
  // the last 10 units.
  in.moveFinger(0, {140, 95});
  in.releaseFinger(0);
  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{10, 0}));
  // One touch is present, so asking for a second throws instead of returning an empty one.
  EXPECT_THROW(in.touch(1), std::out_of_range);
}

TEST(InputMouse, DragIsOneTouchAndDrivesButtonZero) {
  Input in;
  in.moveMouse({5, 5});
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0) << "hovering is no touch";
  EXPECT_EQ(in.mousePosition(), (Vec2{5, 5}));
  EXPECT_FALSE(in.mouseButton(0));

  // The press comes with its own position, away from the hover point (5, 5), and starts the touch
  // there: the move to 40 gives a delta of 30, not 35.
  in.pressMouse(0, {10, 10});
  in.beginFrame();
  ASSERT_EQ(phases(in), "0:Began");
  EXPECT_TRUE(in.mouseButtonDown(0) && in.mouseButton(0) && !in.mouseButtonUp(0));

  in.moveMouse({40, 10});
  in.beginFrame();
  EXPECT_EQ(phases(in), "0:Moved");
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{30, 0}));
  EXPECT_EQ(in.mousePosition(), (Vec2{40, 10}));
  EXPECT_TRUE(in.mouseButton(0) && !in.mouseButtonDown(0));

  in.releaseMouse(0);
  in.beginFrame();
  EXPECT_EQ(phases(in), "0:Ended");
  EXPECT_TRUE(in.mouseButtonUp(0) && !in.mouseButton(0));
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.mouseButtonUp(0));
  EXPECT_EQ(in.mousePosition(), (Vec2{40, 10})) << "the pointer stays where it was let go";
}

TEST(InputMouse, FirstFingerActsAsTheMouseAndOtherButtonsAreSeparate) {
  Input in;
  in.pressFinger(7, {50, 60});
  // Button 1 goes down and up before a single frame. As with fingers, the press shows on this
  // frame and the release on the next, and no touch comes from it.
  in.pressMouse(1, {0, 0});
  in.releaseMouse(1);
  in.beginFrame();
  EXPECT_TRUE(in.mouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), (Vec2{50, 60})) << "a finger outranks the hover position";
  EXPECT_TRUE(in.mouseButtonDown(1) && in.mouseButton(1));
  in.pressFinger(8, {1, 1});
  in.moveFinger(7, {55, 60});
  in.beginFrame();
  EXPECT_EQ(in.mousePosition(), (Vec2{55, 60})) << "the second finger does not take the pointer over";
  EXPECT_TRUE(in.mouseButtonUp(1) && !in.mouseButton(1));
  // Button numbers outside the known range read as not pressed and do not throw.
  EXPECT_FALSE(in.mouseButton(2) || in.mouseButton(-1) || in.mouseButton(9));
}

struct DragCase {
  float dx, dy;
  int frames;
};

// -100 over 3 frames has no exact step in floating point, so adding equal rounded steps could miss
// the total. The other rows cover fractions, a negative direction and a drag of a single frame.
const DragCase kDrags[] = {{300, 0, 10}, {-100, 7, 3}, {0.5f, -250.25f, 4}, {64, 64, 1}};

TEST(InputScriptedDrag, DeltasSumExactlyAndPhasesRunBeganMovedEnded) {
  for (const DragCase& d : kDrags) {
    Input in;
    in.setScreenSize({1080, 1920});
    in.scriptDrag(d.dx, d.dy, d.frames);
    std::vector<TouchPhase> seen;
    Vec2 sum;
    Vec2 start;
    // A drag shows for its moving frames plus one for Began and one for Ended. The third extra
    // frame must add nothing, and the script must be over by then.
    for (int f = 0; f < d.frames + 3; ++f) {
      in.beginFrame();
      for (const engine::Touch& t : in.touches()) {
        if (t.phase == TouchPhase::Began) start = t.position;
        seen.push_back(t.phase);
        sum += t.deltaPosition;
      }
    }
    std::vector<TouchPhase> expected{TouchPhase::Began};
    expected.insert(expected.end(), static_cast<size_t>(d.frames), TouchPhase::Moved);
    expected.push_back(TouchPhase::Ended);
    EXPECT_EQ(seen, expected) << d.dx << "," << d.dy << " over " << d.frames;
    EXPECT_EQ(sum, (Vec2{d.dx, d.dy})) << d.frames << " frames";
    // Half of the 1080 by 1920 screen: a drag without a start point begins in the middle.
    EXPECT_EQ(start, (Vec2{540, 960}));
    EXPECT_FALSE(in.scripting());
  }
}

TEST(InputScriptedDrag, QueuedDragsAndTapsRunOneAfterAnother) {
  Input in;
  in.scriptTap({10, 20});
  // The tap takes two frames and the one-step drag three, with no empty frame between them, so the
  // sixth frame is the first without a touch.
  in.scriptDragFrom({0, 0}, 5, 0, 1);
  std::vector<std::string> frames;
  for (int f = 0; f < 6; ++f) {
    in.beginFrame();
    frames.push_back(phases(in));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"0:Began", "0:Ended", "0:Began", "0:Moved", "0:Ended", ""}));
}

// Sums what a component sees of the touches during update.
class DragMeter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DragMeter";
  Vec2 total;
  std::vector<TouchPhase> phases;
  // Collects during update, so it sees only what a component in play would see of the input.
  void update() override {
    for (const engine::Touch& t : world().input().touches()) {
      total += t.deltaPosition;
      phases.push_back(t.phase);
    }
  }
};

TEST(InputScriptedDrag, ComponentsSeeTheDragDuringFrames) {
  engine::World w;
  auto* meter = w.createObject("Meter")->addComponent<DragMeter>();
  w.input().scriptDrag(300, 0, 10);
  // A drag of 10 moves is visible for 12 frames, Began and Ended included. The two frames left
  // over must not add to the total or the phases.
  for (int f = 0; f < 14; ++f) w.runFrame(0.02);
  EXPECT_EQ(meter->total, (Vec2{300, 0}));
  ASSERT_EQ(meter->phases.size(), 12u);
  EXPECT_EQ(meter->phases.front(), TouchPhase::Began);
  EXPECT_EQ(meter->phases.back(), TouchPhase::Ended);
}

}  // namespace
