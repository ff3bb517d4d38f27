// The committed font atlases: every glyph the interface needs, inside its image, inked.
#include <stb_image.h>

#include <nlohmann/json.hpp>

#include "tests/support/case_names.h"
#include "tests/tools/tool_paths.h"

namespace {

// Checks each committed atlas against its own picture: the JSON gives the image name, sizes and
// glyph rectangles, and the decoded pixels show whether the needed glyphs are really drawn. A case
// names the script's zero and any extra code points; the ten digits are counted up from that zero.
// Rectangles are gathered by code point first, then tested for ink and for overlap.
struct AtlasCase {
  const char* name;
  int firstDigit;
  std::vector<int> alsoNeeded;
};

const AtlasCase kAtlases[] = {
    {"latin", '0', {'+', '-', 'x', '$', 0x00D7, 'A', 'z', ' '}},
    {"arabic", 0x0660, {'+', '-', 'x'}},
    {"hindi", 0x0966, {'+', '-', 'x'}},
};

class FontAtlas : public testing::TestWithParam<AtlasCase> {};

TEST_P(FontAtlas, HoldsEveryNeededGlyphInkedAndApart) {
  const auto& c = GetParam();
  auto dir = tooltest::content() / "fonts";
  auto doc = nlohmann::json::parse(tooltest::bytesOf(dir / (std::string(c.name) + ".json")));
  int w = 0, h = 0, channels = 0;
  // The final 1 asks for one byte per pixel whatever the file holds, which is what makes pixels[y
  // * w + x] right further down.
  unsigned char* pixels = stbi_load((dir / doc.at("image").get<std::string>()).string().c_str(), &w, &h, &channels, 1);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, doc.at("width").get<int>());
  EXPECT_EQ(h, doc.at("height").get<int>());
  EXPECT_GT(doc.at("lineHeight").get<double>(), doc.at("fontSize").get<double>());
  EXPECT_GT(doc.at("ascent").get<double>(), 0);

  std::map<int, std::array<int, 4>> rects;
  for (const auto& g : doc.at("glyphs")) {
    auto r = g.at("rect").get<std::array<int, 4>>();
    // The right and bottom edges are exclusive, so they may equal the image size, and an empty
    // rectangle is allowed.
    EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] <= w && r[3] <= h && r[0] <= r[2] && r[1] <= r[3]) << g.dump();
    EXPECT_GT(g.at("advance").get<double>(), 0) << g.dump();
    rects[g.at("codepoint").get<int>()] = r;
  }
  std::vector<int> needed = c.alsoNeeded;
  for (int d = 0; d < 10; ++d) needed.push_back(c.firstDigit + d);
  for (int cp : needed) {
    SCOPED_TRACE("U+" + std::to_string(cp));
    ASSERT_TRUE(rects.count(cp));
    // A space must be listed with an advance, but it has no ink to count.
    if (cp == ' ') continue;
    auto r = rects[cp];
    int inked = 0;
    for (int y = r[1]; y < r[3]; ++y)
      for (int x = r[0]; x < r[2]; ++x) inked += pixels[y * w + x] > 128;
    EXPECT_GT(inked, 10);
  }
  for (auto a = rects.begin(); a != rects.end(); ++a)
    for (auto b = std::next(a); b != rects.end(); ++b) {
      auto p = a->second, q = b->second;
      // Rectangles that merely touch are apart: spans 0 to 10 and 10 to 20 fail the test 10 < 10.
      bool overlap = p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
      EXPECT_FALSE(overlap) << a->first << " and " << b->first;
    }
  stbi_image_free(pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontAtlas, testing::ValuesIn(kAtlases), test::ByName());

}  // namespace
