#include "economy/reward/slider_zone.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

struct ZoneCase {
  const char* name;
  float value;
  int zone;  // before the reader raises -1 to 0
};

// Seven zones, as the slider screen's {2, 3, 4, 5, 4, 3, 2}: a boundary belongs to the zone below.
const ZoneCase kSeven[] = {
    {"zero reads below the first zone", 0.f, -1},
    {"just past zero", 0.001f, 0},
    {"exactly two sevenths ends zone 1", 2.f / 7.f, 1},
    {"just past two sevenths", 2.f / 7.f + 0.001f, 2},
    {"the middle", 0.5f, 3},
    {"exactly one", 1.f, 6},
    {"one seventh ends zone 0", 1.f / 7.f, 0},
    {"six sevenths ends zone 5", 6.f / 7.f, 5},
};

class SevenZones : public testing::TestWithParam<ZoneCase> {};

// Zone i covers values above i/7 up to and including (i+1)/7: 0.5 * 7 = 3.5 lies in zone 3, and
// 2/7 still belongs to zone 1. An exact 0 lies above no boundary, hence its -1.
TEST_P(SevenZones, SplitTheSliderEvenly) { EXPECT_EQ(economy::sliderZone(GetParam().value, 7), GetParam().zone); }

INSTANTIATE_TEST_SUITE_P(Values, SevenZones, testing::ValuesIn(kSeven), test::ByName());

TEST(SliderZone, WithoutZonesReadsNone) { EXPECT_EQ(economy::sliderZone(0.5f, 0), -1); }

}  // namespace
