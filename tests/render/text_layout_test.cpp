// Placing text in its rectangle: alignment, line breaks, and text the font cannot show.
#include "render/text/text_layout.h"

#include <string>

#include "tests/render/render_test_support.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

using engine::Rect;
using engine::TextAnchor;

// Text is laid out into glyph quads, and the tests judge the result by how many quads come back
// and by the rectangle that encloses them. Tests built on the TextLayout fixture share one atlas
// and are skipped when the font is missing. The atlas tests bake their own, to check the solid
// block, the extra digit fonts and what happens when a font file cannot be read.
struct Extent {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

// With no quads the bounds stay inverted at 1e9 and -1e9, so callers should pass text that draws
// something.
Extent extentOf(const std::vector<GlyphQuad>& quads) {
  Extent e;
  for (const GlyphQuad& q : quads) {
    e.minX = std::min(e.minX, q.screen.min.x);
    e.maxX = std::max(e.maxX, q.screen.max().x);
    e.minY = std::min(e.minY, q.screen.min.y);
    e.maxY = std::max(e.maxY, q.screen.max().y);
  }
  return e;
}

class TextLayout : public testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so the bodies can rely on having
  // glyphs.
  void SetUp() override {
    if (!render_test::testAtlas().hasGlyphs()) GTEST_SKIP() << render_test::testAtlas().error();
  }
  const FontAtlas& atlas() { return render_test::testAtlas(); }
  // Given as corner and size, so it runs from (100, 200) to (500, 500) with its centre at (300,
  // 350).
  const Rect box{{100, 200}, {400, 300}};
};

struct AlignCase {
  const char* name;
  TextAnchor anchor;
  int column, row;  // 0 left / top, 1 centre, 2 right / bottom
};

// Takes its atlas, box and font skip from TextLayout and adds only the anchor parameter.
class TextAlignment : public TextLayout, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PutsTheTextWhereTheAnchorSays) {
  Extent e = extentOf(layoutText(atlas(), "LEVEL 12", 40, box, GetParam().anchor));
  const float slack = 16;  // side bearings, the spacing above and below a line, ascent over capitals
  if (GetParam().column == 0) {
    EXPECT_NEAR(e.minX, box.min.x, slack);
  }
  if (GetParam().column == 1) {
    EXPECT_NEAR((e.minX + e.maxX) / 2, box.center().x, slack);
  }
  if (GetParam().column == 2) {
    EXPECT_NEAR(e.maxX, box.max().x, slack);
  }
  // Screen y grows upwards, so the top row is measured at the largest y and the bottom row at the
  // smallest.
  if (GetParam().row == 0) {
    EXPECT_NEAR(e.maxY, box.max().y, slack);
  }
  if (GetParam().row == 1) {
    EXPECT_NEAR((e.minY + e.maxY) / 2, box.center().y, slack);
  }
  if (GetParam().row == 2) {
    EXPECT_NEAR(e.minY, box.min.y, slack);
  }
  // Whatever the anchor, the line must not spill out of the box sideways.
  EXPECT_GE(e.minX, box.min.x - slack);
  EXPECT_LE(e.maxX, box.max().x + slack);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                                         AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 1, 1},
                                         AlignCase{"LowerRight", TextAnchor::LowerRight, 2, 2},
                                         AlignCase{"UpperCenter", TextAnchor::UpperCenter, 1, 0},
                                         AlignCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 1}),
                         test::ByName());

TEST_F(TextLayout, BreaksAtNewlinesAndBeforeWordsThatWouldCrossTheEdge) {
  auto height = [&](const std::string& text, float width) {
    Extent e = extentOf(layoutText(atlas(), text, 40, {{0, 0}, {width, 400}}, TextAnchor::UpperLeft));
    return e.maxY - e.minY;
  };
  const float oneLine = height("ONE", 400);
  // Each further line adds 40 * 1.15 = 46 units of height. Two lines measure about oneLine + 46,
  // so the division gives 1 and the result is 2; the added 0.5 rounds off small differences in
  // glyph height.
  auto lines = [&](const std::string& text, float width) {
    return 1 + static_cast<int>((height(text, width) - oneLine) / (40 * 1.15f) + 0.5f);
  };
  EXPECT_EQ(lines("ONE", 400), 1);
  EXPECT_EQ(lines("ONE\nTWO", 400), 2);
  EXPECT_EQ(lines("ONE TWO THREE", 400), 1);
  // At width 120 each word takes a line of its own, while 400 holds all three.
  EXPECT_EQ(lines("ONE TWO THREE", 120), 3);
  // One word longer than the box stays on its line rather than vanishing.
  EXPECT_EQ(layoutText(atlas(), "INCREDIBLE", 40, {{0, 0}, {20, 400}}, TextAnchor::UpperLeft).size(), 10u);
}

TEST_F(TextLayout, SkipsWhatTheFontCannotShowAndSurvivesBrokenText) {
  // The three escaped bytes are one character, the Devanagari digit one, which the shared atlas
  // was baked without. The literal is split because a hex escape would otherwise take in the
  // following 5 as another digit.
  EXPECT_EQ(layoutText(atlas(),
                       "+\xE0\xA5\xA7"
                       "5",
                       40, box, TextAnchor::MiddleCenter)
                .size(),
            2u);  // "+१5"
  // A lead byte with nothing after it is dropped, and the A before it stays.
  EXPECT_EQ(layoutText(atlas(), "A\xC3", 40, box, TextAnchor::MiddleCenter).size(), 1u);
  // The byte after the broken lead is not a continuation byte, so it must be read again as a
  // character of its own.
  EXPECT_EQ(layoutText(atlas(), "A\xE0\x28", 40, box, TextAnchor::MiddleCenter).size(), 2u);  // A, then "("
  // Spaces move the pen but make no quads.
  EXPECT_TRUE(layoutText(atlas(), "   ", 40, box, TextAnchor::MiddleCenter).empty());
  EXPECT_TRUE(layoutText(atlas(), "A", 0, box, TextAnchor::MiddleCenter).empty());
}

TEST(FontAtlas, AMissingFontLeavesTheSolidBlockForRectangles) {
  FontAtlas a = FontAtlas::bake("/nonexistent/font.ttf", 64, 64);
  EXPECT_FALSE(a.hasGlyphs());
  EXPECT_NE(a.error().find("/nonexistent/font.ttf"), std::string::npos);
  // The solid block's position is a fraction of the atlas side, so multiplying by 64 gives the
  // pixel column and row. The row times 64 plus the column is then the index into the pixels.
  int u = static_cast<int>(a.solidU() * 64), v = static_cast<int>(a.solidV() * 64);
  EXPECT_EQ(a.pixels()[static_cast<size_t>(v) * 64 + static_cast<size_t>(u)], 255);
  EXPECT_TRUE(layoutText(a, "HI", 40, {{0, 0}, {100, 100}}, TextAnchor::MiddleCenter).empty());
}

// The numeral-style cards write their digits in the UI: the atlas takes them from the fonts
// beside the main one, each in its own place, and goes on without a font it cannot read.
TEST(FontAtlas, TakesTheNumeralStylesDigitsFromTheirFontsAndGoesOnWithoutOne) {
  FontAtlas a = FontAtlas::bake(render_test::kFont, 64, 1024, FontAtlas::numeralDigitFonts(render_test::kFont));
  ASSERT_TRUE(a.hasGlyphs()) << a.error();
  EXPECT_TRUE(a.extraErrors().empty());
  // Starting with the main font's 9 checks the added digits against a glyph of that font as well
  // as against each other.
  std::vector<const Glyph*> seen{a.glyph('9')};
  // These are the zeros of the Arabic-Indic and Devanagari digits. Unicode keeps each set of ten
  // in a row, so zero + d reaches every figure, for example 0x0966 + 1 = 0x0967.
  for (std::uint32_t zero : {0x0660u, 0x0966u})
    for (std::uint32_t d = 0; d < 10; ++d) {
      const Glyph* g = a.glyph(zero + d);
      ASSERT_NE(g, nullptr) << std::hex << zero + d;
      EXPECT_GT(g->x1, g->x0);
      EXPECT_GT(g->y1, g->y0);
      EXPECT_GT(g->advance, 0);
      EXPECT_LE(g->y1, a.size() * a.solidV() - 2) << "clear of the solid block";
      // Two rectangles are apart when one ends before the other begins on either axis. An overlap
      // would show part of one glyph inside another.
      for (const Glyph* other : seen)
        EXPECT_TRUE(g->x1 <= other->x0 || other->x1 <= g->x0 || g->y1 <= other->y0 || other->y1 <= g->y0)
            << std::hex << zero + d << " overlaps another glyph";
      seen.push_back(g);
    }
  const Rect box{{0, 0}, {400, 100}};
  // The same text gives only two quads with the shared atlas; here the middle digit has a glyph
  // too.
  EXPECT_EQ(layoutText(a,
                       "+\xE0\xA5\xA7"
                       "5",
                       40, box, TextAnchor::MiddleCenter)
                .size(),
            3u);  // "+१5"

  // One character is asked of a font that does not exist. The main glyphs stay usable, that
  // character has no glyph, and the failure is listed in extraErrors with its path.
  FontAtlas without = FontAtlas::bake(render_test::kFont, 64, 1024, {{"/nonexistent/arabic.ttf", {0x0661}}});
  EXPECT_TRUE(without.hasGlyphs());
  EXPECT_EQ(without.glyph(0x0661), nullptr);
  ASSERT_EQ(without.extraErrors().size(), 1u);
  EXPECT_NE(without.extraErrors()[0].find("/nonexistent/arabic.ttf"), std::string::npos);
}

}  // namespace
}  // namespace render
