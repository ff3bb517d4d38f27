// The grid reports exactly the overlapping pairs a test of every pair finds, each once.
#include "engine/physics/moving_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "tests/support/case_names.h"

namespace {

using engine::Aabb;
using engine::Vec3;

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Takes half sizes, so a half of 0.5 makes a box 1 wide.
Aabb around(Vec3 c, Vec3 half) { return {c - half, c + half}; }

struct Layout {
  const char* name;
  std::function<std::vector<Aabb>()> boxes;
};

const Layout kLayouts[] = {
    {"a packed crowd",
     [] {
       std::vector<Aabb> out;
       // A 20 by 20 field with boxes 0.5 wide every 0.45: direct and diagonal neighbours overlap
       // by 0.05, while boxes two places apart, at 0.9, do not.
       for (int i = 0; i < 400; ++i)
         out.push_back(around({(i % 20) * 0.45f, 0.5f, (i / 20) * 0.45f}, {0.25f, 0.5f, 0.25f}));
       return out;
     }},
    {"scattered sizes",
     [] {
       std::vector<Aabb> out;
       // A fixed seed gives the same boxes on every run, so a failure can be repeated.
       uint32_t s = 12345;
       auto next = [&s] {
         // The unsigned product wraps around by design. Dropping 8 bits leaves 24, which a float
         // holds exactly, and dividing by 2^24 gives a value from 0 up to but not including 1.
         s = s * 1664525u + 1013904223u;
         return static_cast<float>(s >> 8) / 16777216.f;
       };
       for (int i = 0; i < 300; ++i)
         out.push_back(
             around({next() * 20, next() * 4, next() * 20}, {0.1f + next() * 2, 0.1f + next(), 0.1f + next() * 2}));
       return out;
     }},
    {"one long box over many small ones",
     [] {
       // This box runs from z = 0 to 100 and meets all the small ones. The wide box added last
       // crosses it at z = 40, so large boxes that share much space must still give each pair
       // once.
       std::vector<Aabb> out{around({0, 0, 50}, {1, 1, 50})};
       for (int i = 0; i < 100; ++i) out.push_back(around({0.5f, 0, i * 1.f}, {0.3f, 0.3f, 0.3f}));
       out.push_back(around({0, 0, 40}, {60, 0.5f, 0.5f}));
       return out;
     }},
    {"touching faces and far or broken boxes",
     [] {
       // The first two boxes share only the face at x = 0.5. The rest have huge coordinates, NaN,
       // or lo above hi; the grid must cope with them and agree with overlaps().
       std::vector<Aabb> out{around({0, 0, 0}, {0.5f, 0.5f, 0.5f}), around({1, 0, 0}, {0.5f, 0.5f, 0.5f}),
                             around({1e12f, 0, 0}, {1, 1, 1}),      around({-1e12f, 0, 0}, {1, 1, 1}),
                             Aabb{{NAN, 0, 0}, {NAN, 1, 1}},        Aabb{{2, 2, 2}, {1, 1, 1}}};
       return out;
     }},
};

class MovingGridPairs : public testing::TestWithParam<Layout> {};

TEST_P(MovingGridPairs, MatchesEveryPairTestedInTurn) {
  std::vector<Aabb> boxes = GetParam().boxes();
  std::vector<uint32_t> values;
  // Values differ from indices, so a grid that reported positions in the list instead of the given
  // values would fail.
  for (uint32_t i = 0; i < boxes.size(); ++i) values.push_back(1000 + i);
  // Built with i below j and rising values, so this list is already sorted and only the grid's
  // answer needs sorting. A pair given as (higher, lower) would not match.
  Pairs expected;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].overlaps(boxes[j])) expected.push_back({values[i], values[j]});
  engine::MovingGrid grid;
  for (int round = 0; round < 2; ++round) {  // a second call reuses the grid's buffers
    Pairs got;
    grid.pairs(values, boxes, [&](uint32_t a, uint32_t b) { got.push_back({a, b}); });
    // Sorting removes the grid's own order but keeps duplicates, so a pair reported twice still
    // fails.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MovingGridPairs, testing::ValuesIn(kLayouts), test::ByName());

}  // namespace

namespace {

// The slow reference answer: each pair is in index order, not value order, so its first value can
// be the larger one once the items are renumbered.
Pairs everyPair(const std::vector<uint32_t>& values, const std::vector<Aabb>& boxes) {
  Pairs out;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].overlaps(boxes[j])) out.push_back({values[i], values[j]});
  return out;
}

// The grid is kept between calls: what changed in between (a box moved within its cells or into
// others, the boxes grown, the items changed) never leaves a stale pair or loses one.
TEST(MovingGridKept, EachCallMatchesEveryPairAfterAnyChange) {
  std::vector<Aabb> boxes;
  std::vector<uint32_t> values;
  for (uint32_t i = 0; i < 60; ++i) {
    // Ten columns by six rows, 0.9 apart and 1 wide, so neighbours overlap by 0.1.
    boxes.push_back(around({(i % 10) * 0.9f, 0.5f, (i / 10) * 0.9f}, {0.5f, 0.5f, 0.5f}));
    values.push_back(i);
  }
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes build on each other and their order matters: each one edits the boxes and values
  // the previous one left.
  const Change changes[] = {
      {"nothing", [] {}},
      {"a box nudged inside its cells", [&] { boxes[5].lo.x += 0.01f, boxes[5].hi.x += 0.01f; }},
      {"a box carried onto another",
       [&] {
         // This is the place of the last box, number 59: column 9 × 0.9 = 8.1 and row 5 × 0.9 =
         // 4.5.
         boxes[0] = around({8.1f, 0.5f, 4.5f}, {0.5f, 0.5f, 0.5f});
       }},
      {"a box carried away from all",
       [&] {
         boxes[0] = around({40, 0.5f, 40}, {0.5f, 0.5f, 0.5f});
       }},
      {"a box grown over the whole crowd",
       [&] {
         // Reaches from x = -26 to 34, over the whole crowd but not box 0, which was carried off
         // to 40 just before.
         boxes[7] = around({4, 0.5f, 3}, {30, 1, 30});
       }},
      {"that box back to its size",
       [&] {
         // Box 7 returns to its starting place, 7 × 0.9 = 6.3 in the first row; pairs from its
         // time as a giant must be gone.
         boxes[7] = around({6.3f, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
       }},
      {"every box three times as big",
       [&] {
         for (Aabb& b : boxes) {
           Vec3 c = (b.lo + b.hi) * 0.5f;
           // Only the size changes. At 3 wide and 0.9 apart, a box now overlaps others up to three
           // places away (2.7) instead of one.
           b = around(c, {1.5f, 1.5f, 1.5f});
         }
       }},
      {"an item gone", [&] { boxes.pop_back(), values.pop_back(); }},
      {"the items renumbered", [&] { std::reverse(values.begin(), values.end()); }},
  };
  // One grid serves all the changes; a new one for each would hide anything stale kept between
  // calls.
  engine::MovingGrid grid;
  for (const Change& c : changes) {
    c.make();
    Pairs got;
    grid.pairs(values, boxes, [&](uint32_t a, uint32_t b) { got.push_back({a, b}); });
    Pairs expected = everyPair(values, boxes);
    std::sort(got.begin(), got.end());
    // Needed here, unlike in the layout test: after the values are reversed, the reference pairs
    // come out from high to low.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << c.what;
  }
}

}  // namespace
