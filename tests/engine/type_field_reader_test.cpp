// A watcher's "Type.field" read, resolved once, follows the scene as a path read does: the first
// active holder, else the first inactive one, through activation, destruction, new components
// and scene loads.
#include "engine/type_field_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/field_path.h"
#include "engine/register_engine_types.h"

namespace {

using nlohmann::json;

// A component with one reflected field. kTypeName has to match the "type" in the scene data and
// the name given to the reader, since both find the class by that string.
class Counter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Counter";
  int value = 0;
  static void reflect(engine::TypeBuilder<Counter>& b) { b.field("value", &Counter::value); }
};

// The changes add up: each one starts from the world the previous one left, so their order is part
// of the test.
struct Change {
  const char* what;
  std::function<void(engine::World&)> make;
  json expected;
};

TEST(TypeFieldReader, ReadsWhatAPathReadsAfterEveryChange) {
  auto assets = std::make_shared<engine::MemoryAssets>();
  // Off comes first but is inactive, so an active holder has to win over it, and it is what
  // remains when there is none.
  assets->files["scenes/A.json"] = R"({"objects": [
    {"name": "Off", "active": false, "components": [{"type": "Counter", "value": 1}]},
    {"name": "First", "components": [{"type": "Counter", "value": 2}]},
    {"name": "Second", "components": [{"type": "Counter", "value": 3}]}
  ]})";
  assets->files["scenes/Empty.json"] = R"({"objects": [{"name": "Nothing"}]})";
  engine::WorldSetup setup;
  setup.assets = assets;
  engine::World world(setup);
  engine::registerEngineTypes(world.types());
  world.types().add<Counter>();
  world.setBuildList({"A", "Empty"});
  ASSERT_TRUE(world.loadSceneNow("A"));
  world.runFrame(1.0 / 60);

  // One reader serves all the changes, so a holder it remembered too long would show up as a wrong
  // value.
  engine::TypeFieldReader reader("Counter", "value");
  // Objects are looked up by name at each change, because a scene load replaces them and a kept
  // pointer would go stale.
  auto object = [&world](const char* name) { return world.find(name); };
  // With First off and Second destroyed there is no active holder. Off and First are both inactive
  // then, and the earlier one, Off, gives 1. Later New gives 9, as the only active holder.
  const Change changes[] = {
      {"as loaded", [](engine::World&) {}, 2},
      {"the first switched off", [&](engine::World&) { object("First")->setActive(false); }, 3},
      {"the second being destroyed", [&](engine::World& w) { w.destroy(object("Second")); }, 1},
      {"the first back on", [&](engine::World&) { object("First")->setActive(true); }, 2},
      {"its counter destroyed", [&](engine::World& w) { w.destroy(object("First")->getComponent<Counter>()); }, 1},
      {"a new active holder", [](engine::World& w) { w.createObject("New")->addComponent<Counter>()->value = 9; }, 9},
      {"a scene without holders", [](engine::World& w) { w.loadSceneNow("Empty"); }, nullptr},
      {"the scene with holders again", [](engine::World& w) { w.loadSceneNow("A"); }, 2},
  };
  for (const Change& c : changes) {
    c.make(world);
    // This read comes before any frame has run, so an object passed to destroy must stop counting
    // at once.
    EXPECT_EQ(reader.read(world), c.expected) << c.what;
    EXPECT_EQ(reader.read(world), engine::peekFieldPath(world, "Counter.value")) << c.what;
    world.runFrame(1.0 / 60);  // destruction takes effect: read again after it
    EXPECT_EQ(reader.read(world), engine::peekFieldPath(world, "Counter.value")) << c.what << ", a frame on";
  }
}

TEST(TypeFieldReader, UnknownTypeOrFieldReadsNull) {
  engine::World world;
  engine::registerEngineTypes(world.types());
  world.types().add<Counter>();
  world.loadSceneFromJson("Test", {{"objects", json::array()}});
  // With a real holder present, the null for "size" comes from the unknown field and not from a
  // lack of counters. The last read shows that the holder can be read.
  world.createObject("Holder")->addComponent<Counter>()->value = 4;
  EXPECT_EQ(engine::TypeFieldReader("Nobody", "value").read(world), nullptr);
  EXPECT_EQ(engine::TypeFieldReader("Counter", "size").read(world), nullptr);
  EXPECT_EQ(engine::TypeFieldReader("Counter", "value").read(world), 4);
}

}  // namespace
