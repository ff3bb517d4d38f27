// The game's picture in a framebuffer of any shape: an upright window is the picture; a wider
// one shows it at full height in the middle between equal bars.
#include "render/viewport.h"

#include <gtest/gtest.h>

#include "app/desktop/game_viewport.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

struct PillarboxCase {
  const char* name;
  int width, height;
  Viewport expected;
};

const PillarboxCase kCases[] = {
    {"the default upright window", 540, 960, {0, 0, 540, 960}},
    {"a tall phone", 1080, 2400, {0, 0, 1080, 2400}},
    {"a full HD landscape screen", 1920, 1080, {656, 0, 608, 1080}},
    {"a square window", 1000, 1000, {218, 0, 563, 1000}},
    {"one pixel too wide", 541, 960, {0, 0, 540, 960}},
    {"an odd bar split", 1001, 960, {230, 0, 540, 960}},
    {"no pixels", 0, 0, {0, 0, 0, 0}},
};

class Pillarbox : public testing::TestWithParam<PillarboxCase> {};

TEST_P(Pillarbox, KeepsTheGameUprightInTheMiddle) {
  const PillarboxCase& c = GetParam();
  const Viewport v = desktop::gameViewport(c.width, c.height);
  EXPECT_EQ(v.x, c.expected.x);
  EXPECT_EQ(v.y, c.expected.y);
  EXPECT_EQ(v.width, c.expected.width);
  EXPECT_EQ(v.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, Pillarbox, testing::ValuesIn(kCases), test::ByName());

}  // namespace
}  // namespace render
