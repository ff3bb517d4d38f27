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
