/*
 * Loads a small canvas scene whose button is bound to operations on a Menu component, presses the
 * button by several routes, and checks the calls the Menu recorded. The scene data carries the
 * binding, so each test passes its own to menuScene, loads the result and only then taps. The
 * blocking cases change the loaded world before the taps and expect the button list, the taps and
 * a direct click to agree. The finger test also adds an event system and runs frames, because
 * there the input is handled frame by frame.
 */
#include "engine/ui/button.h"

#include <functional>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/support/case_names.h"

namespace ui_test {
namespace {

// Canvas/Panel/PlayBtn: a 400 x 200 button 300 units below the centre, bound to the Menu.
// On the 720 x 1280 screen its centre (540, 660) in canvas units is the pixel (360, 440).
const engine::Vec2 kPlayBtnPixel{360, 440};

// onClick goes into the Button data as it is, so a test can pass one binding or an array of them.
// The panel is stretched over the whole canvas, which makes the button's offset of -300 count from
// the canvas centre: 960 - 300 = 660.
json menuScene(json onClick) {
  return json::array(
      {{{"name", "Canvas"},
        {"components", {{{"type", "Canvas"}}}},
        {"children",
         {{{"name", "Panel"},
           {"components",
            {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
           {"children",
            {{{"name", "PlayBtn"},
              {"components",
               {rect({0, -300}, {400, 200}),
                {{"type", "Image"}, {"sprite", "btn"}},
                {{"type", "Button"}, {"onClick", onClick}}}}}}}}}}}});
}

class ButtonTest : public UiTest {};

TEST_F(ButtonTest, ABindingFromTheSceneCallsTheOperationWithItsArgument) {
  // The cases cover a binding that names its component, one that leaves it out, and a list of two,
  // whose calls must come in the order of the list.
  const std::pair<json, std::vector<std::string>> cases[] = {
      {{{"target", "Manager"}, {"component", "Menu"}, {"op", "OnClickLevel"}, {"arg", 3}}, {"OnClickLevel(3)"}},
      {{{"target", "Manager"}, {"op", "OnClickMenuBtn"}}, {"OnClickMenuBtn()"}},
      {json::array({{{"target", "Manager"}, {"op", "OnClickMenuBtn"}},
                    {{"target", "Manager"}, {"op", "OnClickLevel"}, {"arg", 1}}}),
       {"OnClickMenuBtn()", "OnClickLevel(1)"}},
  };
  for (auto& [onClick, expected] : cases) {
    // Starts over for each case, since the expected list holds only that case's calls.
    SetUp();
    load(menuScene(onClick));
    // Stops here if the scene did not load without messages, before a tap could fail for that
    // reason.
    ASSERT_TRUE(world->log().lines().empty()) << logText();
    EXPECT_EQ(engine::tapObject(*world, "Canvas/Panel/PlayBtn"), "");
    EXPECT_EQ(menu().calls, expected) << onClick.dump();
    EXPECT_TRUE(audio->records.empty());  // a click makes no sound of its own
  }
}

TEST_F(ButtonTest, ABindingThatCannotBeServedIsReportedAndTheGameGoesOn) {
  // Three links can be missing: the operation, the named component on the target, and the target
  // object. The second case uses an operation Menu does have, so falling back to Menu would show
  // up as a call.
  const std::pair<json, const char*> cases[] = {
      {{{"target", "Manager"}, {"op", "OnClickNothing"}}, "OnClickNothing"},
      {{{"target", "Manager"}, {"component", "Shop"}, {"op", "OnClickMenuBtn"}}, "no Shop"},
      {{{"target", "Nowhere"}, {"op", "OnClickMenuBtn"}}, "Nowhere"},
  };
  for (auto& [onClick, mention] : cases) {
    SetUp();
    load(menuScene(onClick));
    // The click is made directly, with no tap to find the button, so the binding alone is at
    // fault. The log is read afterwards and must mention the missing part.
    component<engine::Button>("Canvas/Panel/PlayBtn").click();
    EXPECT_NE(logText().find(mention), std::string::npos) << onClick.dump() << "\n" << logText();
    EXPECT_TRUE(menu().calls.empty());
  }
}

struct BlockCase {
  const char* name;
  std::function<void(engine::World&)> change;
  bool clicks;
};

// Returns a reference so that a case can add a group and set one of its fields in a single
// expression. The path must exist, as the result of find is used unchecked.
engine::CanvasGroup& addGroup(engine::World& w, const std::string& path) {
  return *w.find(path)->addComponent<engine::CanvasGroup>();
}

// Each change is made after loading, on the button, on an object above it, or through a canvas
// group. The rows that still click matter as much as the others: they catch a check that blocks
// too much.
const BlockCase kBlockCases[] = {
    {"as loaded", [](engine::World&) {}, true},
    {"not interactable",
     [](engine::World& w) { w.find("Canvas/Panel/PlayBtn")->getComponent<engine::Button>()->interactable = false; },
     false},
    {"the button switched off",
     [](engine::World& w) { w.find("Canvas/Panel/PlayBtn")->getComponent<engine::Button>()->setEnabled(false); },
     false},
    {"its object inactive", [](engine::World& w) { w.find("Canvas/Panel/PlayBtn")->setActive(false); }, false},
    {"a parent inactive", [](engine::World& w) { w.find("Canvas/Panel")->setActive(false); }, false},
    {"a group above switches controls off", [](engine::World& w) { addGroup(w, "Canvas").interactable = false; },
     false},
    {"a switched-off group does not count",
     [](engine::World& w) {
       // The group would block the button if it were enabled, so a click shows that the disabled
       // group is skipped.
       auto& g = addGroup(w, "Canvas");
       g.interactable = false;
       g.setEnabled(false);
     },
     true},
    {"a group that ignores its parents lets the controls work",
     [](engine::World& w) {
       // The group on Canvas blocks, but the one on Panel is nearer to the button and cuts off
       // what lies above it.
       addGroup(w, "Canvas").interactable = false;
       addGroup(w, "Canvas/Panel").ignoreParentGroups = true;
     },
     true},
    {"a transparent group still clicks", [](engine::World& w) { addGroup(w, "Canvas/Panel").alpha = 0; }, true},
};

class ButtonBlocked : public UiTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(ButtonBlocked, ClicksOnlyWhenNothingStopsIt) {
  SCOPED_TRACE(GetParam().name);
  // The argument 7 comes back in the recorded call, which ties that call to this binding.
  load(menuScene({{"target", "Manager"}, {"op", "OnClickLevel"}, {"arg", 7}}));
  GetParam().change(*world);
  std::vector<std::string> expected;
  if (GetParam().clicks) expected = {"OnClickLevel(7)"};

  const std::vector<engine::Button*> listed = engine::tappableButtons(*world);
  EXPECT_EQ(listed.size(), GetParam().clicks ? 1u : 0u) << "the buttons a tap can press";
  // By path (scenario taps), by screen point, and by a finger through the event system.
  std::string byPath = engine::tapObject(*world, "Canvas/Panel/PlayBtn");
  // The tap functions return text when the tap presses nothing, so text is wanted in just the
  // blocked cases.
  EXPECT_EQ(byPath.empty(), GetParam().clicks) << byPath;
  EXPECT_EQ(menu().calls, expected);
  // Cleared between the routes, so a call made by one cannot hide a missing call in the next.
  menu().calls.clear();
  std::string byPoint = engine::tapScreenPoint(*world, kPlayBtnPixel);
  EXPECT_EQ(byPoint.empty(), GetParam().clicks) << byPoint;
  EXPECT_EQ(menu().calls, expected);
  menu().calls.clear();
  // A direct click keeps to the same conditions and returns whether it went through.
  EXPECT_EQ(component<engine::Button>("Canvas/Panel/PlayBtn").click(), GetParam().clicks);
  EXPECT_EQ(menu().calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonBlocked, testing::ValuesIn(kBlockCases), test::ByName());

// The page's list of buttons a tap reaches: the button with its screen rectangle, until a panel
// drawn above it takes the taps.
TEST_F(ButtonTest, OnlyButtonsATapReachesAreListedWithTheirScreenRectangles) {
  load(menuScene({{"target", "Manager"}, {"op", "OnClickMenuBtn"}}));
  std::vector<engine::Button*> listed = engine::tappableButtons(*world);
  ASSERT_EQ(listed.size(), 1u);
  const engine::Rect r = engine::screenRectOf(listed[0]->gameObject());
  EXPECT_FLOAT_EQ(r.center().x, kPlayBtnPixel.x);
  EXPECT_FLOAT_EQ(r.center().y, kPlayBtnPixel.y);
  // The screen is two thirds of the canvas width, so 400 x 200 canvas units come to about 266.7 x
  // 133.3 pixels.
  EXPECT_FLOAT_EQ(r.size.x, 400.f * 2 / 3);
  EXPECT_FLOAT_EQ(r.size.y, 200.f * 2 / 3);

  // Added to Canvas after Panel, so it is drawn later and lies above the button. The anchors and
  // the zero sizeDelta below stretch it over the whole canvas.
  engine::GameObject* cover = world->createObject("Cover", &object("Canvas").transform());
  auto* rect = cover->addComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  cover->addComponent<engine::Image>();
  EXPECT_TRUE(engine::tappableButtons(*world).empty()) << "a button under a panel is listed";
}

// ---------------------------------------------------------------- fingers through the event system

TEST_F(ButtonTest, AFingerClicksWhenItLiftsOnTheButtonItPressed) {
  json scene = menuScene({{"target", "Manager"}, {"op", "OnClickMenuBtn"}});
  // menuScene returns an array of root objects, so the event system becomes a second root beside
  // the canvas.
  scene.push_back({{"name", "EventSystem"}, {"components", {{{"type", "EventSystem"}}}}});
  load(scene);
  engine::Input& in = world->input();
  // Each change of the finger gets a frame of its own, so that the press, the move and the lift
  // are seen one after the other.
  auto frame = [&] { world->runFrame(1.0 / 60); };

  in.pressFinger(0, kPlayBtnPixel);
  frame();
  EXPECT_TRUE(menu().calls.empty());  // not on the way down
  in.releaseFinger(0);
  frame();
  EXPECT_EQ(menu().calls.size(), 1u);

  in.pressFinger(0, kPlayBtnPixel);
  frame();
  // The button covers about x 227 to 493 and y 373 to 507 in pixels, so (10, 10) is well outside
  // it.
  in.moveFinger(0, {10, 10});
  frame();
  in.releaseFinger(0);
  frame();
  // The count is still 1 from the first press, so the second one added nothing.
  EXPECT_EQ(menu().calls.size(), 1u);  // slid off before lifting
}

}  // namespace
}  // namespace ui_test
