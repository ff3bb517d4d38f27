// Panels that slide, grow and turn with the tween library: where a slide starts and ends, a
// close that ends with the parent switched off, a spin that keeps going, and the library's
// default curve that every panel's choice changes for all later tweens.
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/ui/ui_world.h"
#include "ui/tween_position.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scaling.h"

namespace ui_motion_test {
namespace {

// Three nested objects, Canvas, Holder and Panel. Each fixture test puts its tween component on
// the panel; the holder is the parent that a finished close switches off, which is why the closing
// tests watch holder->activeSelf().
struct Panels : UiWorld {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* holder = nullptr;
  engine::GameObject* panel = nullptr;

  void SetUp() override {
    canvas = &object("Canvas");
    canvas->addComponent<engine::Canvas>();
    holder = &object("Holder", canvas);
    panel = &object("Panel", holder);
    panel->addComponent<engine::RectTransform>()->sizeDelta = {600, 400};
    // Left inactive so a test can add its component and set the fields first; the later
    // setActive(true) is what starts the opening move.
    panel->setActive(false);
  }
  engine::Vec3 at() const { return panel->transform().position(); }
};

TEST_F(Panels, ASlideFromTheLeftStartsOneWidthLeftAndEndsOnTheCanvasCentre) {
  auto* slide = panel->addComponent<ui::TweenPosition>();
  slide->speed = 0.5f;
  slide->openEasingType = ui::PanelEaseType::OutQuad;
  slide->transitionInType = ui::TweenPosition::TransitionType::SlideFromLeft;
  panel->setActive(true);
  // The start is the centre's x of 0 minus the panel width of 600 from sizeDelta, and it is in
  // place before any frame has run.
  EXPECT_EQ(at(), (engine::Vec3{-600, 0, 0}));
  // speed is a duration in seconds: 0.25 s makes 15 frames, half of the 0.5 s slide. The next wait
  // rounds to 16 frames, so the last check comes at 31 frames, about 0.517 s, just past the end.
  seconds(0.25);
  EXPECT_LT(at().x, 0);
  EXPECT_GT(at().x, -600);
  seconds(0.26);
  EXPECT_NEAR(at().x, 0, 1e-3);
}

TEST_F(Panels, EachSideOfTheSlideOutLeavesTheScreenAndSwitchesTheParentOff) {
  const std::pair<ui::TweenPosition::TransitionTypeOut, engine::Vec3> sides[] = {
      {ui::TweenPosition::TransitionTypeOut::SlideOutToLeft, {-1080, 0, 0}},
      {ui::TweenPosition::TransitionTypeOut::SlideOutToRight, {1080, 0, 0}},
      {ui::TweenPosition::TransitionTypeOut::SlideOutToTop, {0, 1920, 0}},
      {ui::TweenPosition::TransitionTypeOut::SlideOutToBottom, {0, -1920, 0}},
  };
  auto* slide = panel->addComponent<ui::TweenPosition>();
  slide->speed = 0.1f;
  slide->close_Speed = 0.2f;
  for (const auto& [side, end] : sides) {
    SCOPED_TRACE(static_cast<int>(side));
    holder->setActive(true);
    panel->setActive(true);
    // Twelve frames outlast the 0.1 s opening, so the close starts from a panel at rest.
    seconds(0.2);
    // Must be chosen before Cancel, which starts the move out.
    slide->transitionOutType = side;
    slide->Cancel();
    seconds(0.1);
    EXPECT_TRUE(holder->activeSelf()) << "still on its way out";
    // With the 6 frames before, this makes 15 frames or 0.25 s, past the 0.2 s close.
    seconds(0.15);
    EXPECT_NEAR(at().x, end.x, 1e-2);
    EXPECT_NEAR(at().y, end.y, 1e-2);
    EXPECT_FALSE(holder->activeSelf());
    // Switched off with its parent, the panel starts its closing move once more; it ends where
    // the first one did and switches the parent off again before the next showing.
    seconds(0.3);
  }
}

TEST_F(Panels, CancelShrinksAScaledPanelToNothingThenSwitchesItsParentOff) {
  auto* grow = panel->addComponent<ui::TweenScaling>();
  grow->_fromSize = {0, 0, 0};
  grow->_toSize = {1, 1, 1};
  grow->speed = 0.2f;
  grow->close_Speed = 0.3f;
  panel->transform().localScale = engine::Vec3{0, 0, 0};
  panel->setActive(true);
  seconds(0.25);
  // An assertion that stops the test, as the shrinking checks below mean nothing unless the panel
  // first reached full size.
  ASSERT_EQ(panel->transform().localScale.get(), (engine::Vec3{1, 1, 1}));
  grow->Cancel();
  seconds(0.2);
  EXPECT_GT(panel->transform().localScale->x, 0);
  EXPECT_TRUE(holder->activeSelf());
  seconds(0.15);
  EXPECT_EQ(panel->transform().localScale.get(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(holder->activeSelf());
}

TEST_F(Panels, ALoopingTurnGoesAFullTurnEverySpeedSecondsWithoutStopping) {
  auto* spin = panel->addComponent<ui::TweenRotation>();
  spin->isLoop = true;
  spin->_toRotation = {0, 0, 360};
  spin->speed = 1;
  panel->setActive(true);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    // Waits are worked out from the world's clock, so rounding to whole frames does not add up
    // from turn to turn.
    seconds(turn + 0.5 - world->time().time);
    // right().x is the cosine of the turn about z, so below 0.5 means more than 60 degrees away
    // from the start.
    EXPECT_LT(panel->transform().right().x, 0.5f) << "well into the turn";
    seconds(turn + 1.0 - world->time().time);
    // A tolerance of 0.05 allows about 18 degrees either way; at an even pace one frame turns 6.
    EXPECT_NEAR(panel->transform().right().x, 1, 0.05) << "a whole turn on, facing as at the start";
  }
  EXPECT_TRUE(world->tweens().isTweening(panel->transform()));
}

TEST_F(Panels, APanelsOpeningCurveBecomesTheDefaultOfEveryLaterTween) {
  auto* grow = panel->addComponent<ui::TweenScaling>();
  grow->openEasingType = ui::PanelEaseType::OutBack;
  grow->closeEasingType = ui::PanelEaseType::InSine;
  panel->setActive(true);
  EXPECT_EQ(world->tweens().defaultEase(), engine::Ease::OutBack);
  // Sets the default at once, without a Cancel or a running close.
  grow->SetEaseTypeForClose();
  EXPECT_EQ(world->tweens().defaultEase(), engine::Ease::InSine);
  // The list runs from 0 to 29, so 42 matches no curve and InSine from the call above must
  // survive.
  grow->openEasingType = static_cast<ui::PanelEaseType>(42);
  grow->SetEaseTypeForOpen();
  EXPECT_EQ(world->tweens().defaultEase(), engine::Ease::InSine) << "a value outside the list changes nothing";
}

TEST(PanelEase, EveryChoiceNamesTheLibraryCurveOfTheSameName) {
  for (int i = 0; i < 30; ++i) {
    // The result is optional and must be checked before it is dereferenced below. The number
    // itself is tested: 0 has to give Linear, 20 OutBack and 29 OutSine, so reordering the enum
    // fails here.
    auto curve = ui::libraryEase(static_cast<ui::PanelEaseType>(i));
    ASSERT_TRUE(curve) << i;
    const std::string want[] = {"Linear",     "InBack",    "InBounce",    "InCirc",     "InCubic",    "InElastic",
                                "InExpo",     "InOutBack", "InOutBounce", "InOutCirc",  "InOutCubic", "InOutExpo",
                                "InOutFlash", "InOutQuad", "InOutQuart",  "InOutQuint", "InOutSine",  "InQuad",
                                "InQuart",    "InSine",    "OutBack",     "OutBounce",  "OutCirc",    "OutCubic",
                                "OutElastic", "OutExpo",   "OutQuad",     "OutQuart",   "OutQuint",   "OutSine"};
    EXPECT_EQ(engine::easeName(*curve), want[i]);
  }
  EXPECT_FALSE(ui::libraryEase(static_cast<ui::PanelEaseType>(30)));
}

}  // namespace
}  // namespace ui_motion_test
