/*
 * Compares two singleton bases on small in-memory scenes. One keeps its object alive across scene
 * changes, removes later duplicates and creates an instance on demand; the other only finds what
 * the current scene holds. The fixture gives each test a new world, registers both types and
 * clears their instances before a scene loads.
 */
#include <gtest/gtest.h>

#include "game/scene_loading/generic_singleton.h"

namespace {

class Manager : public game::GenericSingletonClass<Manager> {
 public:
  // The scene JSON refers to the component by this string, and the object made on demand carries
  // it as its name.
  static constexpr const char* kTypeName = "Manager";
  static void reflect(engine::TypeBuilder<Manager>&) {}
};

class Field : public game::Singleton<Field> {
 public:
  static constexpr const char* kTypeName = "Field";
  static void reflect(engine::TypeBuilder<Field>&) {}
};

struct SingletonFixture : testing::Test {
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    assets->files["scenes/One.json"] = R"({"objects": [{"name": "M", "components": [{"type": "Manager"}]},
                                                      {"name": "F", "components": [{"type": "Field"}]}]})";
    assets->files["scenes/Two.json"] = R"({"objects": [{"name": "M2", "components": [{"type": "Manager"}]}]})";
    assets->files["scenes/Empty.json"] = R"({"objects": []})";
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    world->types().add<Manager>();
    world->types().add<Field>();
    world->setBuildList({"One", "Two", "Empty"});
    // The lower-case instance() gives access to the stored reference so it can be cleared; the
    // tests use Instance(), which for Manager may create an object.
    Manager::instance(*world).reset();
    Field::instance(*world).reset();
  }
};

TEST_F(SingletonFixture, KeepAliveManagerSurvivesAndALaterDuplicateDestroysItself) {
  world->loadSceneNow("One");
  Manager* first = Manager::Instance(*world);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().scene(), &world->keepAliveScene());
  world->loadScene("Two");
  // loadScene, unlike loadSceneNow, leaves the change to the frames that follow, so they must run
  // before the checks.
  world->runFrame(0.02);
  world->runFrame(0.02);
  EXPECT_EQ(Manager::Instance(*world), first);
  EXPECT_EQ(world->find("M2"), nullptr) << "the duplicate destroyed its own object";
}

TEST_F(SingletonFixture, MadeOnDemandWhenNoneExists) {
  world->loadSceneNow("Empty");
  Manager* made = Manager::Instance(*world);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Manager");
  // A second call returns the same object, so the lookup does not create one each time.
  EXPECT_EQ(Manager::Instance(*world), made);
}

TEST_F(SingletonFixture, PlainSingletonIsFoundNotMadeAndNotKept) {
  world->loadSceneNow("Empty");
  // This is the same empty scene in which Manager would be created, but Field stays null.
  EXPECT_EQ(Field::Instance(*world), nullptr);
  world->loadSceneNow("One");
  Field* f = Field::Instance(*world);
  ASSERT_NE(f, nullptr);
  world->loadSceneNow("Two");
  EXPECT_EQ(Field::Instance(*world), nullptr) << "the old one went with its scene";
}

}  // namespace
