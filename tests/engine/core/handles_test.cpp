#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

class Probe : public engine::Component {};

TEST(Handles, ReadEmptyFromTheDestroyCallOn) {
  engine::World w;
  engine::GameObject* go = w.createObject("a");
  auto* p = go->addComponent<Probe>();
  engine::Ref<engine::GameObject> obj(go);
  engine::Ref<Probe> comp(p);
  engine::Ref<engine::Component> base(comp);
  ASSERT_TRUE(obj && comp && base);
  EXPECT_EQ(base, comp);

  w.destroy(go);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(base);
  EXPECT_EQ(comp.get(), nullptr);
  EXPECT_THROW(comp->enabled(), engine::NullReference);
  EXPECT_THROW(*obj, engine::NullReference);

  w.runFrame(0.02);  // memory goes at the end of the frame; the handle still reads empty
  EXPECT_FALSE(obj);
  EXPECT_EQ(obj, nullptr);
}

TEST(Handles, DefaultHandleIsEmptyAndThrows) {
  engine::Ref<Probe> none;
  EXPECT_FALSE(none);
  EXPECT_THROW(none.deref(), engine::NullReference);
}

TEST(Handles, DestroyingAComponentLeavesItsObject) {
  engine::World w;
  engine::GameObject* go = w.createObject("a");
  engine::Ref<Probe> comp(go->addComponent<Probe>());
  w.destroy(comp.get());
  EXPECT_EQ(go->getComponent<Probe>(), nullptr);
  w.runFrame(0.02);
  EXPECT_TRUE(engine::Ref<engine::GameObject>(go));
  EXPECT_TRUE(go->components().empty());
}

}  // namespace

namespace {

// Objects of a destroyed tree stand in the scene's list between objects that stay; freeing the
// tree must not read the links of parts already freed (a fault the sanitizer build catches).
TEST(Handles, DestroyingATreeInterleavedWithSurvivorsKeepsTheSurvivors) {
  engine::World w;
  engine::GameObject* root = w.createObject("root");
  engine::GameObject* child = w.createObject("child", &root->transform());
  engine::GameObject* keep1 = w.createObject("keep1");
  engine::GameObject* keep2 = w.createObject("keep2");
  w.createObject("grandchild", &child->transform());
  engine::Ref<engine::GameObject> k1(keep1), k2(keep2);
  w.destroy(root);
  w.runFrame(0.02);
  ASSERT_EQ(w.activeScene().objects().size(), 2u);
  EXPECT_TRUE(k1 && k2);
  EXPECT_EQ(w.activeScene().objects()[0]->name, "keep1");
  EXPECT_EQ(w.activeScene().objects()[1]->name, "keep2");
}

}  // namespace
