// Dump paths: a type's first component or an object by scene path, fields, references, list
// entries, and the values that are not reflected fields (active, enabled, an animator's state).
#include "engine/field_path.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

namespace {

using nlohmann::json;

// Has one field for each shape a path can step through: a plain value, an object reference, a list
// of component references, a list of values and a list of structs.
class Holder : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Holder";
  // A plain struct and no component, so its saving, loading and copying come from the Codec
  // specialization below.
  struct Entry {
    engine::Ref<engine::GameObject> part;
    float value = 0;
  };
  int value = 0;
  engine::Ref<engine::GameObject> target;
  std::vector<engine::Ref<Holder>> peers;
  std::vector<int> counts;
  std::vector<Entry> entries;
  static void reflect(engine::TypeBuilder<Holder>& b) {
    b.field("value", &Holder::value)
        .field("target", &Holder::target)
        .field("peers", &Holder::peers)
        .field("counts", &Holder::counts)
        .field("entries", &Holder::entries);
  }
};

}  // namespace

namespace engine {
// The unnamed namespace is closed around this because a specialization has to be declared in a
// namespace that encloses the primary template.
template <>
struct Codec<Holder::Entry> {
  static json save(const Holder::Entry& e) {
    return {{"part", Codec<Ref<GameObject>>::save(e.part)}, {"value", e.value}};
  }
  static void load(Holder::Entry& e, const json& j, LoadContext& ctx) {
    // A missing "part" is passed on as a null value and a missing "value" becomes 0, so an entry
    // may leave out either key.
    Codec<Ref<GameObject>>::load(e.part, j.value("part", json()), ctx);
    e.value = j.value("value", 0.f);
  }
  static void copy(Holder::Entry& d, const Holder::Entry& s, const CloneMap& m) {
    // The reference is handed to its own codec together with the clone map instead of being
    // assigned, so that it can be redirected when its target was copied as well.
    Codec<Ref<GameObject>>::copy(d.part, s.part, m);
    d.value = s.value;
  }
  // An entry is not a reference, so there is no object to step to. Paths go into it by key, as in
  // entries[0].value.
  static Object* target(const Holder::Entry&) { return nullptr; }
};
}  // namespace engine

namespace {

struct FieldPathFixture : testing::Test {
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    auto assets = std::make_shared<engine::MemoryAssets>();
    // The three Holders have the values 3, 8 and 7, so a read shows which one the path reached.
    // Child is inactive and Other's Holder is disabled, and both must still be readable.
    assets->files["scenes/A.json"] = R"({"objects": [
      {"name": "Root", "position": [1, 2, 3], "components": [
        {"type": "Holder", "value": 3, "target": "Root/Child", "peers": ["Other", null], "counts": [4, 5],
         "entries": [{"part": "Root/Child", "value": 12}]},
        {"type": "Animator", "states": [{"name": "Idle", "loop": true}, {"name": "Run"}]}],
       "children": [{"name": "Child", "active": false, "components": [{"type": "Holder", "value": 8}]}]},
      {"name": "Other", "tag": "Gate", "components": [{"type": "Holder", "value": 7, "enabled": false}]}
    ]})";
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    // Brings in the Animator that the scene uses; Holder belongs to the test and is added by hand.
    // Both have to be known before the load.
    engine::registerEngineTypes(world->types());
    world->types().add<Holder>();
    world->setBuildList({"A"});
    ASSERT_TRUE(world->loadSceneNow("A"));
    // Runs one frame before any path is read, so the cases see a world in play and not one just
    // loaded.
    world->runFrame(1.0 / 60);
  }
};

struct ReadCase {
  const char* name;
  const char* path;
  json value;
};

// A path without an object starts at the first component of its type, here Root's Holder with 3.
// After an object reference the path names a component type (target.Holder.value gives 8), while a
// component reference leads straight to the fields (peers[0].value gives 7). A missing object, an
// empty entry and an index past the end read as null and are no errors.
const ReadCase kReads[] = {
    {"FirstOfType", "Holder.value", 3},
    {"ReferenceThenComponent", "Holder.target.Holder.value", 8},
    {"ObjectByScenePath", "Other:Holder.value", 7},
    {"ChildByScenePath", "Root/Child:Holder.value", 8},
    {"MissingObjectReadsNull", "Nowhere:Holder.value", nullptr},
    {"ObjectActive", "Root/Child:active", false},
    {"ReferencedObjectActive", "Holder.target.active", false},
    {"ObjectTag", "Other:tag", "Gate"},
    {"ObjectPose", "Root:position", json::array({1.0, 2.0, 3.0})},
    {"ComponentEnabled", "Other:Holder.enabled", false},
    {"AnimatorState", "Root:Animator.state", "Idle"},
    {"ListEntryReferenceFollowed", "Holder.peers[0].value", 7},
    {"EmptyListEntryReadsNull", "Holder.peers[1].value", nullptr},
    {"ListEntryPastTheEndReadsNull", "Holder.peers[5].value", nullptr},
    {"ListEntryOfValues", "Holder.counts[1]", 5},
    {"ListEntryAsADumpShowsIt", "Holder.peers[0]", json({{"name", "Other"}, {"active", true}})},
    {"KeyOfAnEntry", "Holder.entries[0].value", 12.0},
};

class FieldPathReads : public FieldPathFixture, public testing::WithParamInterface<ReadCase> {};

TEST_P(FieldPathReads, ReadTheValue) {
  const ReadCase& c = GetParam();
  // An empty string means the check found no fault. Paths that will read null pass as well, since
  // the check judges the path and not the objects present.
  ASSERT_EQ(engine::checkFieldPath(*world, c.path), "") << c.path;
  EXPECT_EQ(engine::readFieldPath(*world, c.path), c.value) << c.path;
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldPathReads, testing::ValuesIn(kReads), test::ByName());

struct BadCase {
  const char* name;
  const char* path;
  const char* error;
  bool checkedBeforeTheRun;  // found by checkFieldPath, without a scene
};

// The last three cases pass the early check because their fault shows only in live values: where a
// reference leads, which keys an entry has, or whether a value is a list.
const BadCase kBad[] = {
    {"TypeAlone", "Holder", "\"Holder\" must be Type.field", true},
    {"UnknownField", "Holder.valu", "Holder has no field \"valu\"", true},
    {"BadIndex", "Holder.peers[x].value", "\"peers[x]\": an index is a whole number in brackets, like [2]", true},
    {"ObjectValueGoesOn", "Root:active.x", "\"active\" of an object ends the path", true},
    {"EnabledGoesOn", "Holder.enabled.x", "\"enabled\" of a component ends the path", true},
    {"StateOnlyOnAnimators", "Holder.state", "Holder has no field \"state\"", true},
    {"UnknownTypeAfterReference", "Holder.target.Nobody.value", "unknown component type \"Nobody\" after \"target\"",
     false},
    {"KeyMissingInEntry", "Holder.entries[0].size", "\"entries\" has no \"size\"", false},
    {"IndexIntoAValue", "Holder.value[0]", "\"value\" is not a list", false},
};

class FieldPathErrors : public FieldPathFixture, public testing::WithParamInterface<BadCase> {};

TEST_P(FieldPathErrors, NameTheSegment) {
  const BadCase& c = GetParam();
  // The check must report something exactly for the cases marked as found early, whereas reading
  // throws for both kinds.
  EXPECT_EQ(engine::checkFieldPath(*world, c.path).empty(), !c.checkedBeforeTheRun) << c.path;
  try {
    engine::readFieldPath(*world, c.path);
    // Reached only if the read did not throw. An exception of another type is not caught below and
    // fails the test too.
    FAIL() << "no error for " << c.path;
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldPathErrors, testing::ValuesIn(kBad), test::ByName());

TEST_F(FieldPathFixture, WritesFieldsSwitchesAndRefusesReadOnlyValues) {
  engine::writeFieldPath(*world, "Other:Holder.value", 9);
  engine::writeFieldPath(*world, "Root/Child:active", true);
  engine::writeFieldPath(*world, "Other:Holder.enabled", true);
  EXPECT_EQ(engine::readFieldPath(*world, "Other:Holder.value"), 9);
  EXPECT_TRUE(world->find("Root/Child")->activeSelf());
  EXPECT_TRUE(world->find("Other")->getComponent<Holder>()->enabled());
  // The refused writes fail for three different reasons: an animator's state can only be read, a
  // single list entry cannot be set, and a switch does not take the number 1 for true.
  EXPECT_THROW(engine::writeFieldPath(*world, "Root:Animator.state", "Run"), std::invalid_argument);
  EXPECT_THROW(engine::writeFieldPath(*world, "Holder.counts[0]", 1), std::invalid_argument);
  EXPECT_THROW(engine::writeFieldPath(*world, "Root:active", 1), std::invalid_argument)
      << "a switch takes true or false";
}

}  // namespace
