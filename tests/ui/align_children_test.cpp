// The digit row laid out by width: a centred row in which the spacing after the last digit
// counts too.
#include "ui/align_children.h"

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

struct AlignChildrenTest : TrackWorld {
  // A digit whose first child draws a box `width` wide.
  engine::Ref<engine::GameObject> digit(const std::string& name, float width) {
    engine::GameObject* d = world->createObject(name);
    engine::GameObject* shape = world->createObject("Shape", &d->transform());
    shape->addComponent<engine::MeshFilter>()->localBounds = {{0, 0, 0}, {width, 1, 1}};
    shape->addComponent<engine::MeshRenderer>();
    return engine::Ref<engine::GameObject>(d);
  }
};

TEST_F(AlignChildrenTest, TwoDigitsOneUnitWideWithSpacingOfAFifth) {
  load(level({}), 5, json::object(), false);
  auto a = digit("A", 1), b = digit("B", 1);
  number().SpwaningList = {a, b};
  auto* row = world->createObject("Row")->addComponent<ui::AlignChildren>();
  row->spacing = 0.2f;
  row->Start1();
  EXPECT_NEAR(a->transform().localPosition->x, -0.7f, 1e-5);
  EXPECT_NEAR(b->transform().localPosition->x, 0.5f, 1e-5);
}

TEST_F(AlignChildrenTest, DigitsOfDifferentWidthsSitEdgeToEdgeAroundTheMiddle) {
  load(level({}), 5, json::object(), false);
  auto a = digit("A", 0.5f), b = digit("B", 1.5f), c = digit("C", 1);
  number().SpwaningList = {a, b, c};
  auto* row = world->createObject("Row")->addComponent<ui::AlignChildren>();
  row->spacing = 0;
  row->Start1();
  EXPECT_NEAR(a->transform().localPosition->x, -1.25f, 1e-5);
  EXPECT_NEAR(b->transform().localPosition->x, -0.25f, 1e-5);
  EXPECT_NEAR(c->transform().localPosition->x, 1.0f, 1e-5);
}

}  // namespace
}  // namespace tracktest
