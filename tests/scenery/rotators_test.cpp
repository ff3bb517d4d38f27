// Spinners: the rotor's flags each add a turn about one of its own axes; the turntable's curve
// value is a turn per frame.
#include "scenery/rotators.h"

#include "tests/scenery/scenery_world.h"
#include "tests/support/case_names.h"

namespace scenerytest {
namespace {

using engine::Quat;
using engine::Vec3;

struct RotateCase {
  const char* name;
  json flags;
  Vec3 axis;  // of the quarter turn one second at 90 a second gives
};

struct Rotors : SceneryWorld, testing::WithParamInterface<RotateCase> {};

TEST_P(Rotors, TurnAboutTheirOwnAxisForEachFlag) {
  const RotateCase& c = GetParam();
  json rotor = c.flags;
  rotor["type"] = "Rotate";
  rotor["rotationSpeed"] = 90;
  // Tilted, so a turn about the world's axis would differ from one about its own.
  scene(json::array({{{"name", "Rotor"}, {"rotation", {0, 0, 30}}, {"components", {rotor}}}}));
  framesAt(60, 60);
  const Quat expected = Quat::euler({0, 0, 30}) * Quat::angleAxis(90, c.axis);
  EXPECT_LT(engine::angleBetween(at("Rotor").transform().rotation(), expected), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Flags, Rotors,
                         testing::Values(RotateCase{"XTurnsAboutUp", {{"x", true}}, {0, 1, 0}},
                                         RotateCase{"YTurnsAboutDown", {{"y", true}}, {0, -1, 0}},
                                         RotateCase{"ZTurnsAboutBack", {{"z", true}}, {0, 0, -1}},
                                         RotateCase{"CutterTurnsAboutForward", {{"IsCutter", true}}, {0, 0, 1}},
                                         RotateCase{"DrillerTurnsAboutUp", {{"IsIsDriller", true}}, {0, 1, 0}}),
                         test::ByName());

TEST_F(SceneryWorld, RotorFlagsThatCancelLeaveItStill) {
  scene(json::array(
      {{{"name", "Rotor"}, {"components", {{{"type", "Rotate"}, {"rotationSpeed", 90}, {"x", true}, {"y", true}}}}}}));
  framesAt(60, 30);
  EXPECT_LT(engine::angleBetween(at("Rotor").transform().rotation(), Quat::identity()), 0.01f);
}

struct TurntableCase {
  const char* name;
  int fps;
};

struct Turntable : SceneryWorld, testing::WithParamInterface<TurntableCase> {};

// A flat curve of 1 at speed 2 turns two degrees every frame, at any frame rate.
TEST_P(Turntable, TurnsByTheCurveTimesSpeedEachFrame) {
  scene(json::array(
      {{{"name", "Table"}, {"components", {{{"type", "Rotator"}, {"curve", {{0, 1}, {10, 1}}}, {"speed", 2}}}}}}));
  const Vec3 start = at("Table").transform().eulerAngles();
  framesAt(GetParam().fps, 20);
  const float yaw = at("Table").transform().eulerAngles().y;
  EXPECT_NEAR(std::fmod(yaw - start.y + 360.f, 360.f), 2 * 20, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Rates, Turntable, testing::Values(TurntableCase{"Sixty", 60}, TurntableCase{"Thirty", 30}),
                         test::ByName());

}  // namespace
}  // namespace scenerytest
