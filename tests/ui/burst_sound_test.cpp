// Gates that add and gates that take away sound different: the subtracting splat plays its own
// clip once per burst, on top of the number-change sound both kinds play.
#include "ui/burst_sound.h"

#include "tests/track/track_world.h"

namespace tracktest {
namespace {

struct GateSoundCase {
  const char* name;
  json track;
  int start;
  size_t numAdd, decrease;
};
void PrintTo(const GateSoundCase& c, std::ostream* os) { *os << c.name; }

json gateAt(float z, bool green, int v, const std::string& name) {
  return at("Gate", z, {{"GateController", {{"Value", v}, {"IsGreen", green}, {"IsRed", !green}}}}, name);
}

struct GateSounds : TrackWorld, testing::WithParamInterface<GateSoundCase> {};

TEST_P(GateSounds, SubtractingGatesAddTheirOwnClip) {
  const GateSoundCase& c = GetParam();
  load(level(c.track), c.start);
  seconds(2.5);
  EXPECT_EQ(plays("NumAdd"), c.numAdd);
  EXPECT_EQ(plays("Decrease"), c.decrease);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GateSounds,
    testing::Values(GateSoundCase{"Adding", json::array({gateAt(5, true, 3, "A")}), 2, 1, 0},
                    GateSoundCase{"Subtracting", json::array({gateAt(5, false, 2, "S")}), 9, 1, 1},
                    GateSoundCase{"TwoSubtractingOneEach",
                                  json::array({gateAt(5, false, 2, "S1"), gateAt(15, false, 2, "S2")}), 9, 2, 2},
                    GateSoundCase{"TooLargeFailsWithoutEither", json::array({gateAt(5, false, 9, "F")}), 9, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tracktest
