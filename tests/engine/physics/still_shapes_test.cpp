// A body among many still shapes keeps a list of those near it instead of walking their tree
// every step: what it touches must still follow it wherever it goes and whatever is added or
// taken away around it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/engine/physics/physics_world.h"

using engine::Vec3;

namespace {

constexpr int kPads = 40;  // enough still shapes that bodies keep lists
constexpr float kSpacing = 2;

class StillShapes : public testing::Test, protected test::PhysicsFixture {
 protected:
  engine::GameObject* probe = nullptr;
  std::set<std::string> touching;

  StillShapes() {
    for (int i = 0; i < kPads; ++i) box("Pad" + std::to_string(i), {i * kSpacing, 0, 0}, {1, 1, 1}, true);
    probe = box("Probe", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    body(probe, true, false);
    log(probe);
  }
  void moveTo(float x) {
    probe->transform().localPosition.edit().x = x;
    stepAndRead();
  }
  void stepAndRead() {
    step();
    const std::string prefix = "Probe.Trigger";
    for (const std::string& l : take()) {
      size_t open = l.find('(');
      std::string other = l.substr(open + 1, l.size() - open - 2);
      if (l.rfind(prefix + "Enter", 0) == 0) touching.insert(other);
      if (l.rfind(prefix + "Exit", 0) == 0) touching.erase(other);
    }
  }
  // The pads whose box meets the probe's, worked out from the layout.
  std::set<std::string> expected(float x) const {
    std::set<std::string> out;
    for (int i = 0; i < kPads; ++i)
      if (std::fabs(x - i * kSpacing) <= 0.75f) out.insert("Pad" + std::to_string(i));
    return out;
  }
};

TEST_F(StillShapes, AWalkingBodyTouchesThePadsUnderItOnly) {
  for (int k = 0; k <= 120; ++k) {
    float x = k * 0.1f;  // slow enough that no step is swept
    moveTo(x);
    ASSERT_EQ(touching, expected(x)) << "at x = " << x;
  }
}

TEST_F(StillShapes, APutBackBodyLeavesTheOldPlaceBehind) {
  moveTo(0);
  EXPECT_EQ(touching, expected(0));
  moveTo(70);     // swept over the pads between for this one step
  stepAndRead();  // then only where it stands
  EXPECT_EQ(touching, expected(70));
  moveTo(2);
  stepAndRead();
  EXPECT_EQ(touching, expected(2));
}

TEST_F(StillShapes, PadsAddedOrTakenAwayBesideARestingBody) {
  moveTo(10);
  stepAndRead();
  EXPECT_EQ(touching, (std::set<std::string>{"Pad5"}));
  box("Extra", {10.5f, 0, 0}, {1, 1, 1}, true);
  stepAndRead();
  EXPECT_EQ(touching, (std::set<std::string>{"Pad5", "Extra"}));
  world->find("Pad5")->setActive(false);
  stepAndRead();
  EXPECT_EQ(touching, (std::set<std::string>{"Extra"}));
  world->find("Extra")->transform().localPosition.edit().x = 30;  // a still shape moved away
  stepAndRead();
  EXPECT_TRUE(touching.empty());
}

}  // namespace
