/*
 * Checks the row of figures that shows the player's number: which digits appear, where they stand,
 * and what changes with them, such as the contact box, the fail at zero and the material of the
 * shards. Most tests load a level, show a value with AddNum and read SpwaningList, which holds the
 * current figures and is refilled by each rebuild. AddNum1 fills the same list with a display-only
 * row, which has the same horizontal layout but makes no zero and does not fail the run.
 */
#include <climits>
#include <cmath>

#include "engine/mesh/mesh_filter.h"
#include "engine/physics/collider.h"
#include "tests/player/player_world.h"
#include "tests/support/case_names.h"

namespace {

using Digits = std::vector<std::string>;

// The figure must have a MeshFilter, as the result is used without a null check. The tests compare
// this local width with world distances, which holds as long as the figures are not scaled.
float widthOf(engine::GameObject& figure) { return figure.getComponent<engine::MeshFilter>()->localBounds.size.x; }

struct SpacingCase {
  int value;
  float gap;
  Digits shown;
};
// GoogleTest finds this by argument-dependent lookup and prints the value in failure messages
// instead of the struct's raw bytes.
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.value; }

// Neighbouring values pin where the gap changes: 0.55 at 21 but 0.6 at 22, 0.6 at 133 but 0.55 at
// 134, and 0.6 at 1382 but 0.55 at 1383. The value 1000 shows that zeros after the first digit get
// figures of their own.
const SpacingCase kSpacingCases[] = {
    {21, 0.55f, {"2", "1"}},
    {22, 0.6f, {"2", "2"}},
    {38, 0.6f, {"3", "8"}},
    {133, 0.6f, {"1", "3", "3"}},
    {134, 0.55f, {"1", "3", "4"}},
    {1382, 0.6f, {"1", "3", "8", "2"}},
    {1383, 0.55f, {"1", "3", "8", "3"}},
    {1000, 0.55f, {"1", "0", "0", "0"}},
};

class NumberSpacing : public playertest::PlayerWorld, public testing::WithParamInterface<SpacingCase> {};

// Figures stand side by side, each one its own width plus the gap after the one before, and the
// row is centred on the player.
TEST_P(NumberSpacing, LaysTheFiguresOutByWidthAndGap) {
  const auto& c = GetParam();
  load();
  number().AddNum(c.value);
  EXPECT_EQ(shownDigits(), c.shown);
  EXPECT_FLOAT_EQ(number().spacingDistance, c.gap);
  auto& row = number().SpwaningList;
  float total = 0;
  for (auto& f : row) total += widthOf(*f);
  const engine::Vec3 centre = playerObject().transform().position();
  const float n = static_cast<float>(row.size());
  // A figure's position counts as its left edge, so the first one stands half the row's length
  // left of the centre. Three figures of width 1 with a gap of 0.6 take 3 + 2 x 0.6 = 4.2, which
  // puts the first at centre - 2.1.
  EXPECT_NEAR(row[0]->transform().position().x, centre.x - (total + c.gap * (n - 1)) / 2, 1e-5f);
  for (size_t i = 1; i < row.size(); ++i) {
    EXPECT_NEAR(row[i]->transform().position().x - row[i - 1]->transform().position().x, widthOf(*row[i - 1]) + c.gap,
                1e-5f)
        << "figure " << i;
    EXPECT_NEAR(row[i]->transform().position().z, centre.z, 1e-5f);
  }
  EXPECT_TRUE(row.back()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Values, NumberSpacing, testing::ValuesIn(kSpacingCases),
                         [](const testing::TestParamInfo<SpacingCase>& i) { return std::to_string(i.param.value); });

using NumberRow = playertest::PlayerWorld;

TEST_F(NumberRow, OneDigitStaysAtItsTemplate) {
  load();
  number().AddNum(7);
  ASSERT_EQ(shownDigits(), Digits{"7"});
  engine::GameObject* tmpl = world->find("Player/Numbers/Digits/7");
  // A single figure is not centred by its width as longer rows are; it keeps the place and parent
  // of the template it shows.
  EXPECT_EQ(number().SpwaningList[0]->transform().position(), tmpl->transform().position());
  EXPECT_EQ(number().SpwaningList[0]->transform().parent(), tmpl->transform().parent());
  EXPECT_FALSE(tmpl->activeSelf()) << "the template itself stays hidden";
}

TEST_F(NumberRow, EveryRebuildReplacesTheFigures) {
  load();
  number().AddNum(345);
  // An engine Ref tests false once its object is destroyed, so it can be checked after the
  // rebuild, when a raw pointer would dangle.
  engine::Ref<engine::GameObject> old = number().SpwaningList[0];
  number().AddNum(12);
  EXPECT_FALSE(old) << "old figures are destroyed";
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(shownDigits(), (Digits{"1", "2"}));
  EXPECT_EQ(number().digits, (std::vector<int>{1, 2}));
  EXPECT_EQ(number().number, 12);
}

TEST_F(NumberRow, ZeroShowsOneZeroAndFailsTheRun) {
  load();
  // Switched on by hand, so that finding it off below proves that the fail stopped it.
  mover().setEnabled(true);
  number().AddNum(0);
  EXPECT_EQ(shownDigits(), Digits{"0"});
  EXPECT_TRUE(rules().IsFail);
  EXPECT_FALSE(mover().enabled());
  EXPECT_TRUE(rules().IsNotDestroy) << "the fail went through the track rules";
}

TEST_F(NumberRow, NegativeShowsNothingAndDoesNotFail) {
  load();
  // Only reaching exactly zero fails the run; a negative value just leaves the row empty.
  number().AddNum(-4);
  EXPECT_TRUE(shownDigits().empty());
  EXPECT_FALSE(rules().IsFail);
}

TEST_F(NumberRow, SpacingAnEmptyRowOnlyWarns) {
  load();
  number().AddNum(-1);
  number().AddSpacing();
  EXPECT_TRUE(world->log().contains("No objects assigned to objectsToSpace array."));
}

TEST_F(NumberRow, FigureWithoutMeshIsNamedAndTakesNoRoom) {
  load();
  engine::GameObject* three = world->find("Player/Numbers/Digits/3");
  // The filter is removed from the template before AddNum runs, so the figure made from it lacks
  // one too. In 31 that figure comes first, so any width or gap counted for it would show in the
  // place of the 1.
  world->destroy(three->getComponent<engine::MeshFilter>());
  number().AddNum(31);
  EXPECT_TRUE(world->log().contains("Object 3 doesn't have a MeshFilter component."));
  for (const auto& line : world->log().lines())
    if (line.text == "Object 3 doesn't have a MeshFilter component.") {
      EXPECT_EQ(line.level, engine::LogLevel::Info) << "a plain console line, not a warning";
    }
  auto& row = number().SpwaningList;
  EXPECT_NEAR(row[1]->transform().position().x, row[0]->transform().position().x, 1e-5f)
      << "the next figure starts where the one without a mesh stands";
}

// The hand-test hooks add like every other caller: past the largest value the number stays there.
TEST_F(NumberRow, TestHooksStopAtTheLargestValue) {
  load();
  number().number = INT_MAX;
  number().OnClickNoIncrease();
  EXPECT_EQ(number().number, INT_MAX);
  number().numtoadd = 5;
  number().temp();
  EXPECT_EQ(number().number, INT_MAX);
}

// The reward screens' display-only row (a doubled 16 shows 32) stands where the running row
// would: side by side by width, never on top of each other, whatever uniform gap the data holds.
TEST_F(NumberRow, DisplayOnlyRowIsLaidOutByWidthLikeTheRunningRow) {
  for (int value : {32, 456}) {
    SCOPED_TRACE(value);
    SetUp();
    load();
    // The uniform gap differs from the 0.55 and 0.6 used by the layout by width, so a row that
    // took it up would miss the positions recorded below.
    number().spacing = 0.8f;
    number().AddNum(value);
    // The positions are copied out as plain numbers, because AddNum1 replaces the figures they
    // belong to.
    std::vector<float> running;
    for (auto& f : number().SpwaningList) running.push_back(f->transform().position().x);
    number().AddNum1(value);
    auto& row = number().SpwaningList;
    ASSERT_EQ(row.size(), running.size());
    for (size_t i = 0; i < row.size(); ++i) EXPECT_NEAR(row[i]->transform().position().x, running[i], 1e-5f) << i;
    for (size_t i = 1; i < row.size(); ++i)
      EXPECT_GE(row[i]->transform().position().x - row[i - 1]->transform().position().x, widthOf(*row[i - 1]))
          << "figure " << i << " overlaps the one before";
    for (auto& f : row) EXPECT_FLOAT_EQ(f->transform().localPosition->y, 0.6f);
  }
  // Relies on the loop having ended with 456: three figures at a uniform gap of 0.8 stand at -0.8,
  // 0 and +0.8 from the player, and index 2 must exist.
  number().ApplySpacing();  // the uniform layout stays there to be called by itself
  const float px = playerObject().transform().position().x;
  EXPECT_NEAR(number().SpwaningList[0]->transform().position().x, px - 0.8f, 1e-5f);
  EXPECT_NEAR(number().SpwaningList[2]->transform().position().x, px + 0.8f, 1e-5f);
  number().AddNum1(0);
  EXPECT_TRUE(shownDigits().empty()) << "the display-only row makes no zero";
  EXPECT_FALSE(rules().IsFail);
}

TEST_F(NumberRow, ResetPositionPutsEveryFigureAtTheRowHeight) {
  load();
  number().AddNum(58);
  // Each figure is first moved to a wrong height, so the check cannot pass on the height it had
  // from the start.
  for (auto& f : number().SpwaningList) f->transform().localPosition.edit().y = 3;
  number().ResetPosition();
  for (auto& f : number().SpwaningList) EXPECT_FLOAT_EQ(f->transform().localPosition->y, 0.6079999f);
}

TEST_F(NumberRow, BrokenMaterialOnlyWithTheDefaultSkin) {
  for (int selected : {1, 0}) {
    SCOPED_TRACE(selected);
    SetUp();
    // The three settings are kept consistent: either the default skin is selected, or the flag
    // skin is selected and its Skin1 entry is set.
    load({{"OrignalSkinSelect", selected}, {"FlagSkinSelect", 1 - selected}, {"Skin1", 1 - selected}});
    number().AddNum(42);
    number().ReplaceMat();
    auto* shard = number().SpwaningList[0]->findChild("Shard")->getComponent<engine::MeshRenderer>();
    // Comparing two booleans tests both directions: the shard must take the DestroyMat colour with
    // the default skin and must not have it with the other.
    EXPECT_EQ(shard->color == number().DestroyMat.color, selected == 1);
  }
}

struct BoxCase {
  const char* name;
  std::vector<int> values;  // shown in turn
  engine::Vec3 centre, size;
};

// Starts from the template's box; only the components named by the digit count change.
const BoxCase kBoxCases[] = {
    {"one digit keeps the box", {7}, {-0.3594506f, 0.6604824f, 0}, {1.0f, 1.37762f, 0.5f}},
    {"two digits", {42}, {-0.3594506f, 0.6604824f, 0}, {-1.843156f, 1.37762f, 0.5f}},
    {"three digits", {100}, {-0.3452713f, 0.6604824f, 0}, {2.624481f, 1.37762f, 0.5f}},
    {"four digits", {1000}, {-0.3850904f, 0.6604824f, 0}, {3.344313f, 1.37762f, 0.5f}},
    {"dropping below ten keeps the last size", {100, 5}, {-0.3452713f, 0.6604824f, 0}, {2.624481f, 1.37762f, 0.5f}},
};

TEST_F(NumberRow, ContactBoxFollowsTheDigitCount) {
  for (const BoxCase& c : kBoxCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    load();
    auto* box = playerObject().getComponent<engine::BoxCollider>();
    // The box is set by hand to known values, so components that a rebuild leaves alone can be
    // compared exactly.
    box->center = {-0.3594506f, 0.6604824f, 0};
    box->size = {1.0f, 1.37762f, 0.5f};
    // The values run on the same box without a reset in between. In the last case 100 changes
    // center.x and size.x, and 5 then leaves both as they are. Two digits change only size.x,
    // while three and four change center.x too.
    for (int v : c.values) number().AddNum(v);
    EXPECT_EQ(box->center, c.centre);
    EXPECT_EQ(box->size, c.size);
  }
}

}  // namespace
