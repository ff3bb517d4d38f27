// Scene entries marked "deferred" are built when first switched on: a scene of many levels
// builds only the one played.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

class Marker : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Marker";
  static inline int awakes = 0;
  int value = 0;
  engine::Ref<engine::GameObject> target;
  void awake() override { ++awakes; }
  static void reflect(engine::TypeBuilder<Marker>& b) {
    b.field("value", &Marker::value).field("target", &Marker::target);
  }
};

struct DeferredBuild : testing::Test {
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    // The level's root points into its own content, its gate out of the level, and a template
    // copy inside it points into itself.
    assets->files["levels/L1.json"] = R"({"name": "L1", "active": false,
      "components": [{"type": "Marker", "target": "Levels/L1/Gate"}],
      "children": [{"name": "Gate", "position": [0, 0, 20], "components": [{"type": "Marker", "value": 5, "target": "Player"}]},
                   {"template": "Box", "name": "Box1"}]})";
    assets->files["levels/L2.json"] = R"({"name": "L2", "active": false, "children": [{"name": "Wall"}]})";
    assets->files["prefabs/Box.json"] = R"({"name": "Box", "components": [{"type": "Marker", "target": "./Lid"}],
      "children": [{"name": "Lid"}]})";
    scene(R"([{"file": "levels/L1.json", "deferred": true, "position": [0, 0, 5]},
              {"file": "levels/L2.json", "deferred": true}])");
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    world->types().add<Marker>();
    Marker::awakes = 0;
  }
  void scene(const std::string& levels) {
    assets->files["scenes/Play.json"] =
        R"({"objects": [{"name": "Player"}, {"name": "Levels", "children": )" + levels + "}]}";
  }
};

TEST_F(DeferredBuild, AnInactiveEntryIsBuiltWhenSwitchedOn) {
  ASSERT_TRUE(world->loadSceneNow("Play"));
  engine::GameObject* level = world->find("Levels/L1");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->contentPending());
  EXPECT_EQ(level->transform().position(), (engine::Vec3{0, 0, 5}));  // the entry's own pose at once
  EXPECT_EQ(world->find("Levels/L1/Gate"), nullptr);
  EXPECT_TRUE(level->components().empty());

  level->setActive(true);
  EXPECT_FALSE(level->contentPending());
  engine::GameObject* gate = world->find("Levels/L1/Gate");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->transform().position(), (engine::Vec3{0, 0, 25}));
  auto* g = gate->getComponent<Marker>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->value, 5);
  EXPECT_EQ(g->target.get(), world->find("Player"));
  EXPECT_EQ(level->getComponent<Marker>()->target.get(), gate);
  engine::GameObject* box = world->find("Levels/L1/Box1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getComponent<Marker>()->target.get(), box->findChild("Lid"));
  EXPECT_EQ(Marker::awakes, 3);  // each built component woke with the activation, once

  EXPECT_TRUE(world->find("Levels/L2")->contentPending());
  EXPECT_TRUE(world->log().lines().empty()) << world->log().lines().front().text;

  // Switching it off and on again builds nothing twice.
  level->setActive(false);
  level->setActive(true);
  EXPECT_EQ(level->transform().children().size(), 2u);
}

// Where waiting would gain nothing or could not be kept, the entry is built with the scene.
TEST_F(DeferredBuild, BuiltAtOnceWhenActiveOrNothingKeepsTheDocument) {
  scene(
      R"([{"file": "levels/L1.json", "deferred": true, "active": true}, {"file": "levels/L2.json", "deferred": false}])");
  ASSERT_TRUE(world->loadSceneNow("Play"));
  EXPECT_NE(world->find("Levels/L1/Gate"), nullptr);
  EXPECT_NE(world->find("Levels/L2/Wall"), nullptr);

  // A document handed in without an owner may be gone by the time the level is switched on.
  nlohmann::json doc = {
      {"objects", {{{"name", "Levels"}, {"children", {{{"file", "levels/L2.json"}, {"deferred", true}}}}}}}};
  world->loadSceneFromJson("Inline", doc);
  EXPECT_FALSE(world->find("Levels/L2")->contentPending());
  EXPECT_NE(world->find("Levels/L2/Wall"), nullptr);
}

TEST_F(DeferredBuild, ProblemsInsideAreReportedWhenBuilt) {
  assets->files["levels/L2.json"] =
      R"({"name": "L2", "active": false, "children": [{"name": "Wall", "components": [{"type": "Nope"}]}]})";
  scene(R"([{"file": "levels/L2.json", "deferred": true}, {"name": "Odd", "deferred": "yes"}])");
  ASSERT_TRUE(world->loadSceneNow("Play"));
  ASSERT_EQ(world->log().lines().size(), 1u);
  EXPECT_EQ(world->log().lines()[0].text,
            "scenes/Play.json: object \"Levels/Odd\": \"deferred\" must be true or false");
  world->find("Levels/L2")->setActive(true);
  EXPECT_TRUE(world->log().contains("levels/L2.json: object \"Levels/L2/Wall\": unknown component type \"Nope\""))
      << world->log().lines().back().text;
  EXPECT_NE(world->find("Levels/L2/Wall"), nullptr);
}

// A scene left with its levels still waiting goes cleanly; the next one waits afresh.
TEST_F(DeferredBuild, ReloadingDropsWhatWaits) {
  ASSERT_TRUE(world->loadSceneNow("Play"));
  engine::Ref<engine::GameObject> old(world->find("Levels/L1"));
  ASSERT_TRUE(world->loadSceneNow("Play"));
  world->runFrame(1.0 / 60);
  EXPECT_FALSE(old);
  engine::GameObject* level = world->find("Levels/L1");
  ASSERT_TRUE(level && level->contentPending());
  level->setActive(true);
  EXPECT_NE(world->find("Levels/L1/Gate"), nullptr);
  EXPECT_EQ(Marker::awakes, 3);
}

}  // namespace
