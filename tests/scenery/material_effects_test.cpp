// Material effects: a texture scrolled a step per frame, an emission that swells and fades on the
// game clock, and colours changed at random without repeating the pick before.
#include "scenery/material_effects.h"

#include "tests/scenery/scenery_world.h"
#include "tests/support/case_names.h"

namespace scenerytest {
namespace {

// Plays three material effects for a set number of frames and reads the result back from the
// renderers. Scrolling is counted in frames and the shine in seconds of game time, so their case
// tables pair a frame count or rate with the value expected. The colour tests share a scene of
// four grey boxes, M0 to M3, and one changer that paints them in that order; the changer has
// already painted once when scene() returns.
struct ScrollCase {
  const char* name;
  int fps;
  float offsetAfterOneSecond;
};

struct Scrolling : SceneryWorld, testing::WithParamInterface<ScrollCase> {};

// The default step is 0.1 a frame: the strip scrolls with the frame rate, not with time.
TEST_P(Scrolling, MovesTheMainTextureOffsetByItsStepEachFrame) {
  const ScrollCase& c = GetParam();
  scene(
      json::array({box("Strip", {{"texture", "arrows"}}),
                   {{"name", "Scroller"}, {"components", {{{"type", "MaterialScrolling"}, {"material", "Strip"}}}}}}));
  // Read after loading, so that only the scrolling of the frames below is counted.
  const float before = renderer("Strip").textureOffset.x;
  framesAt(c.fps, c.fps);
  EXPECT_NEAR(renderer("Strip").textureOffset.x - before, c.offsetAfterOneSecond, 1e-3f);
  EXPECT_EQ(renderer("Strip").textureOffset.y, 0);
}

// 60 frames x 0.1 = 6 and 30 x 0.1 = 3: the offset keeps growing and is not wrapped back into 0 to
// 1.
INSTANTIATE_TEST_SUITE_P(Rates, Scrolling,
                         testing::Values(ScrollCase{"SixtyFramesASecond", 60, 6},
                                         ScrollCase{"ThirtyFramesASecond", 30, 3}),
                         test::ByName());

TEST_F(SceneryWorld, ScrollingWithoutAMaterialDoesNothing) {
  scene(json::array({box("Strip"), {{"name", "Scroller"}, {"components", {{{"type", "MaterialScrolling"}}}}}}));
  framesAt(60, 10);
  EXPECT_EQ(renderer("Strip").textureOffset, (engine::Vec2{0, 0}));
}

struct ShineCase {
  const char* name;
  int frames;  // at 60 a second; the last frame's update reads the clock at (frames - 1) / 60
  float share;
};

struct Shine : SceneryWorld, testing::WithParamInterface<ShineCase> {};

TEST_P(Shine, RisesToTheFullEmissionInOneSecondAndFadesInTheNext) {
  const ShineCase& c = GetParam();
  scene(json::array({box("Block", {{"emissionColor", {0.8, 0.4, 0.2, 1}}})}));
  // The effect has to remember the full emission it finds here: its first frame already writes 0,
  // and later shares are still taken of 0.8, 0.4 and 0.2.
  at("Block").addComponent<scenery::ShiningEffect>();
  framesAt(60, c.frames);
  const engine::Color e = renderer("Block").emissionColor;
  EXPECT_NEAR(e.r, 0.8f * c.share, 2e-3f);
  EXPECT_NEAR(e.g, 0.4f * c.share, 2e-3f);
  EXPECT_NEAR(e.b, 0.2f * c.share, 2e-3f);
  EXPECT_NEAR(e.a, 1.0f * c.share, 2e-3f);
}

// Frame 31 reads the clock at 30 / 60 = 0.5 seconds, hence the odd frame counts.
INSTANTIATE_TEST_SUITE_P(Times, Shine,
                         testing::Values(ShineCase{"AtZero", 1, 0}, ShineCase{"AtHalfASecond", 31, 0.5f},
                                         ShineCase{"AtOneSecond", 61, 1}, ShineCase{"AtTwoSeconds", 121, 0}),
                         test::ByName());

TEST(ShineShare, AFasterShineRunsThroughItsCycleSooner) {
  EXPECT_NEAR(scenery::ShiningEffect::shareAt(0.5, 2), 1, 1e-6f);
  EXPECT_NEAR(scenery::ShiningEffect::shareAt(1.0, 2), 0, 1e-6f);
  // One cycle lasts 2 at speed 1: 3.25 is 1.25 into the second cycle, on the way down, so 2 - 1.25
  // = 0.75.
  EXPECT_NEAR(scenery::ShiningEffect::shareAt(3.25, 1), 0.75f, 1e-6f);
}

json colourChanger(json colors) {
  return {{"name", "Changer"},
          {"components", {{{"type", "ColorEffectChange"}, {"Mat", {"M0", "M1", "M2", "M3"}}, {"colors", colors}}}}};
}

json fourMaterials(json extra) {
  json objects = json::array();
  for (const char* name : {"M0", "M1", "M2", "M3"}) objects.push_back(SceneryWorld::box(name, {{"color", "#808080"}}));
  objects.push_back(extra);
  return objects;
}

// The order matters: it is the order of the changer's Mat list, which the no-repeat test walks to
// follow the picks one after another.
std::vector<engine::Color> coloursOf(SceneryWorld& w) {
  std::vector<engine::Color> out;
  for (const char* name : {"M0", "M1", "M2", "M3"}) out.push_back(w.renderer(name).color);
  return out;
}

TEST_F(SceneryWorld, ColourChangesNeverRepeatThePickBeforeAcrossMaterialsAndChanges) {
  scene(fourMaterials(colourChanger({"#ff0000", "#00ff00", "#0000ff"})));
  auto& changer = component<scenery::ColorEffectChange>("Changer");
  // M3 was painted last on loading, so it is the pick that the first change's M0 must differ from.
  // No frames run in the loop, so no timed change slips in between.
  engine::Color last = coloursOf(*this).back();
  for (int change = 0; change < 20; ++change) {
    changer.ChangeColors();
    for (const engine::Color& c : coloursOf(*this)) {
      EXPECT_FALSE(c == last) << "change " << change;
      last = c;
    }
  }
}

TEST_F(SceneryWorld, ColourChangesRepeatWhileTheListHasTwoOrMore) {
  scene(fourMaterials(colourChanger({"#ff0000", "#00ff00", "#0000ff"})));
  auto first = coloursOf(*this);
  bool changed = false;
  // Up to six looks 0.3 seconds apart, 1.8 seconds in all, since one change may by chance pick the
  // same four colours again.
  for (int i = 0; i < 6 && !changed; ++i) {
    framesAt(60, 18);
    changed = coloursOf(*this) != first;
  }
  EXPECT_TRUE(changed);
}

struct FewColoursCase {
  const char* name;
  json colors;
  engine::Color expected;
};

struct FewColours : SceneryWorld, testing::WithParamInterface<FewColoursCase> {};

// One colour is given once and the change is not repeated; none leaves the materials alone.
TEST_P(FewColours, PaintOnceAndNeverLoop) {
  const FewColoursCase& c = GetParam();
  scene(fourMaterials(colourChanger(c.colors)));
  for (const engine::Color& got : coloursOf(*this)) EXPECT_EQ(got, c.expected);
  // Black is in neither list, so any repaint within the next 2 seconds would show.
  renderer("M2").color = {0, 0, 0, 1};
  framesAt(60, 120);
  EXPECT_EQ(renderer("M2").color, (engine::Color{0, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Lists, FewColours,
                         testing::Values(FewColoursCase{"OneColour", {"#ff0000"}, {1, 0, 0, 1}},
                                         FewColoursCase{
                                             "NoColour", json::array(), {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}}),
                         test::ByName());

}  // namespace
}  // namespace scenerytest
