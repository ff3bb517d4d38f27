// The digit-row keeper: rows other than the player's held on their line, the player's digits
// spaced again on request while the level runs, and the stair climb switching it off and on.
#include "ui/disable_anim.h"

#include "tests/support/case_names.h"
#include "tests/track/track_world.h"
#include "track/stair_step.h"

namespace tracktest {
namespace {

// Checks the component that looks after a row of digits in its two roles. On a row that is not the
// player's it rewrites the position each frame, and on the player's it spaces the digits again
// when asked. The stair climb turns the component off for its duration, so that test follows its
// enabled state together with the mover's IsCompleteBounce.
struct DisAbleAnimTest : TrackWorld {
  ui::DisAbleAnim& keeper() { return *playerObject().getComponent<ui::DisAbleAnim>(); }
};

TEST_F(DisAbleAnimTest, ARowThatIsNotThePlayersStaysOnItsLineAndThePlayersIsLeftAlone) {
  load(level({}), 5, json::object(), false);
  engine::GameObject* row = world->createObject("Row");
  auto* pinned = row->addComponent<ui::DisAbleAnim>();
  row->transform().localPosition = {1.5f, 2, -3};
  frames(1);
  EXPECT_EQ(row->transform().localPosition, (engine::Vec3{1.5f, 0, 0}));
  pinned->IsPlayer = true;
  // The frame before has already flattened y and z to 0, so the same position is set again to show
  // that it now survives a frame.
  row->transform().localPosition = {1.5f, 2, -3};
  frames(1);
  EXPECT_EQ(row->transform().localPosition, (engine::Vec3{1.5f, 2, -3}));
}

TEST_F(DisAbleAnimTest, FindsItsOwnAnimatorWhenCreated) {
  load(level({}), 5, json::object(), false);
  EXPECT_EQ(keeper().anim.get(), playerObject().getComponent<engine::Animator>());
}

struct RespaceCase {
  const char* name;
  int number;
  bool complete;
  bool respaced;
};

struct Respace : DisAbleAnimTest, testing::WithParamInterface<RespaceCase> {};

TEST_P(Respace, SpacesThePlayersDigitsOnlyAboveNineWhileTheLevelRuns) {
  const RespaceCase& c = GetParam();
  load(level({}), c.number, json::object(), false);
  ASSERT_EQ(number().number, c.number);
  rules().Iscomplete = c.complete;
  // -1 serves as a marker: if it is still there after the call, no spacing was done. The check
  // does not depend on the exact distance chosen.
  number().spacingDistance = -1;
  keeper().DisablenumAnim();
  EXPECT_EQ(number().spacingDistance != -1, c.respaced);
}

// 9 and 10 sit on either side of the limit, and the third case shows that a completed level blocks
// the spacing even at 10.
INSTANTIATE_TEST_SUITE_P(Cases, Respace,
                         testing::Values(RespaceCase{"NineIsLeftAlone", 9, false, false},
                                         RespaceCase{"TenIsSpaced", 10, false, true},
                                         RespaceCase{"TenAfterTheFinishIsLeftAlone", 10, true, false}),
                         test::ByName());

TEST_F(DisAbleAnimTest, TheStairClimbSwitchesItOffAndOnAgain) {
  json stairs = at("Stairs", 10, {}, "S");
  stairs["override"] = {{"Step0/Colliding", {{"NextValue", 1}}}, {"Step1/Colliding", {{"NextValue", 50}}}};
  load(level({at("StairStart", 5), stairs}), 5);
  ASSERT_TRUE(keeper().enabled());
  ASSERT_TRUE(runUntil([&] { return !keeper().enabled(); }, 3));
  // The flag has to be false here, or the next wait would end at once without seeing the climb
  // finish.
  EXPECT_FALSE(mover().IsCompleteBounce);
  ASSERT_TRUE(runUntil([&] { return mover().IsCompleteBounce; }, 10));
  EXPECT_TRUE(keeper().enabled());
}

}  // namespace
}  // namespace tracktest
