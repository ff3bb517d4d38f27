/*
 * Loads scene and prefab JSON from an in-memory asset store into a World, then checks the live
 * objects and the lines the world logged. SceneFixture registers Holder and names the build list
 * before a test loads anything; a test may still add or replace files afterwards, since its own
 * load reads them. Holder carries the fields under test, and its static counter outlives each
 * world. Faults inside one object are logged while the rest of the scene loads, whereas an
 * unreadable scene file fails the whole load.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/case_names.h"

namespace {

// A component with a reference, a list and a value, for loading and copying.
class Holder : public engine::Component {
 public:
  // Scene documents name the component by this string in their "type" keys, and the field messages
  // expected below begin with it.
  static constexpr const char* kTypeName = "Holder";
  // Goes up once per Holder woken, not once per scene: scene A brings five of them (Root, Other,
  // Manager, Box1 and its Lid).
  static inline int loadsSeen = 0;  // a static keeps its value across scene loads
  int value = 0;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Holder> peer;
  std::vector<engine::Ref<engine::GameObject>> list;
  bool keepAlive = false;
  void awake() override {
    ++loadsSeen;
    // Reads a loaded field during awake, so it depends on the loader filling the fields before it
    // wakes the component.
    if (keepAlive) world().dontDestroyOnLoad(gameObject());
  }
  // These names are the keys a scene document may use. Anything else beside "type", such as "valu"
  // in the bad scenes, is reported as an unknown field.
  static void reflect(engine::TypeBuilder<Holder>& b) {
    b.field("value", &Holder::value)
        .field("target", &Holder::target)
        .field("peer", &Holder::peer)
        .field("list", &Holder::list)
        .field("keepAlive", &Holder::keepAlive);
  }
};

struct SceneFixture : testing::Test {
  // Shared with the world, so a test can change the files after SetUp and the next load sees the
  // change.
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    // Root's list names "Other", which comes later in the document, so paths can be resolved only
    // once the objects exist. The override key "Lid/Holder" is a child path followed by a
    // component type, and it sets only the keys given.
    assets->files["scenes/A.json"] = R"({"objects": [
      {"name": "Root", "components": [{"type": "Holder", "value": 3, "target": "Root/Child", "list": ["Root", "Other"]}],
       "children": [{"name": "Child", "active": false}]},
      {"name": "Other", "position": [1, 2, 3], "components": [{"type": "Holder", "peer": "Root"}]},
      {"name": "Manager", "components": [{"type": "Holder", "keepAlive": true}]},
      {"template": "Box", "name": "Box1", "position": [5, 0, 0], "override": {"Lid/Holder": {"value": 9}}}
    ]})";
    assets->files["scenes/B.json"] = R"({"objects": [{"name": "OnlyB"}]})";
    // Paths starting with a dot are relative to the root of the template, not to the object that
    // holds the component: the "." on Lid means the Box.
    assets->files["prefabs/Box.json"] = R"({"name": "Box", "components": [{"type": "Holder", "target": "./Lid"}],
      "children": [{"name": "Lid", "components": [{"type": "Holder", "value": 1, "peer": "."}]}]})";
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    world->types().add<Holder>();
    // The order matters, because loading by number counts from zero here: index 1 is scene B.
    world->setBuildList({"A", "B"});
    // The static would otherwise carry the count of an earlier test in the same process into this
    // one.
    Holder::loadsSeen = 0;
  }
};

TEST_F(SceneFixture, LoadsObjectsFieldsReferencesAndTemplates) {
  ASSERT_TRUE(world->loadSceneNow("A"));
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(world->log().lines().empty()) << world->log().lines().front().text;
  auto* root = world->find("Root")->getComponent<Holder>();
  EXPECT_EQ(root->value, 3);
  EXPECT_EQ(root->target.get(), world->find("Root/Child"));
  EXPECT_FALSE(root->target->activeSelf());
  ASSERT_EQ(root->list.size(), 2u);
  EXPECT_EQ(root->list[1]->name, "Other");
  // The path "Root" names an object, but the field is a reference to a Holder, so it ends at the
  // Holder on that object.
  EXPECT_EQ(world->find("Other")->getComponent<Holder>()->peer.get(), root);
  EXPECT_EQ(world->find("Other")->transform().position(), (engine::Vec3{1, 2, 3}));

  engine::GameObject* box = world->find("Box1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().position().x, 5);
  EXPECT_EQ(box->getComponent<Holder>()->target.get(), box->findChild("Lid"));
  auto* lid = box->findChild("Lid")->getComponent<Holder>();
  // The template says 1 and the scene's override says 9. The peer checked next comes from the
  // template, which shows that an override leaves the other fields alone.
  EXPECT_EQ(lid->value, 9);
  EXPECT_EQ(lid->peer.get(), box->getComponent<Holder>());
}

// A copy whose override gives the template's list of references more (or fewer) entries: the
// list's storage is replaced while the template's references still wait to be written, and those
// writes must not land in the old storage (the sanitizer builds see it; the entries show it here).
TEST_F(SceneFixture, AnOverriddenListOfReferencesGetsOnlyItsOwnEntries) {
  assets->files["prefabs/Row.json"] = R"({"name": "Row", "components": [{"type": "Holder", "list": ["./A"]}],
    "children": [{"name": "A"}, {"name": "B"}]})";
  // The template's list has one entry, and the overrides give it four, none and one. Dotted paths
  // in an override resolve inside the copy, while "Other" is looked up in the scene, so both kinds
  // can stand in one list.
  assets->files["scenes/A.json"] = R"({"objects": [
    {"name": "Other"},
    {"template": "Row", "name": "Longer", "override": {"Holder": {"list": ["./B", ".", "Other", "./A"]}}},
    {"template": "Row", "name": "Shorter", "override": {"Holder": {"list": []}}},
    {"template": "Row", "name": "Twice", "override": {"Holder": {"list": ["./B"]}},
     "components": [{"type": "Holder", "list": ["Other", "Other"]}]}
  ]})";
  ASSERT_TRUE(world->loadSceneNow("A"));
  EXPECT_TRUE(world->log().lines().empty()) << world->log().lines().front().text;
  auto* longer = world->find("Longer")->getComponent<Holder>();
  ASSERT_EQ(longer->list.size(), 4u);
  EXPECT_EQ(longer->list[0].get(), world->find("Longer/B"));
  EXPECT_EQ(longer->list[1].get(), world->find("Longer"));
  EXPECT_EQ(longer->list[2].get(), world->find("Other"));
  EXPECT_EQ(longer->list[3].get(), world->find("Longer/A"));
  EXPECT_TRUE(world->find("Shorter")->getComponent<Holder>()->list.empty());
  // The entry's own components are added after the template's instead of replacing them, and the
  // override reaches the template's Holder: index 0 has the single "./B" and index 1 the two
  // "Other" entries.
  auto twice = world->find("Twice")->getComponents<Holder>();
  ASSERT_EQ(twice.size(), 2u);
  ASSERT_EQ(twice[0]->list.size(), 1u);
  EXPECT_EQ(twice[0]->list[0].get(), world->find("Twice/B"));
  ASSERT_EQ(twice[1]->list.size(), 2u);
  EXPECT_EQ(twice[1]->list[1].get(), world->find("Other"));
}

// References between parts of the copied tree must move to the matching parts of the copy. If they
// kept their old targets, changing the copy would reach into the original.
TEST_F(SceneFixture, CopiesPointIntoThemselves) {
  world->loadSceneNow("A");
  engine::GameObject* box = world->find("Box1");
  engine::GameObject* copy = world->instantiate(*box);
  auto* h = copy->getComponent<Holder>();
  EXPECT_EQ(h->target.get(), copy->findChild("Lid"));
  EXPECT_EQ(copy->findChild("Lid")->getComponent<Holder>()->peer.get(), h);
  // The copy is taken from the live Box1, so it has the overridden 9 and not the 1 of the prefab
  // file.
  EXPECT_EQ(copy->findChild("Lid")->getComponent<Holder>()->value, 9);
  // A reference to something outside the copied tree keeps its target.
  engine::GameObject* other = world->instantiate(*world->find("Other"));
  EXPECT_EQ(other->getComponent<Holder>()->peer.get(), world->find("Root")->getComponent<Holder>());
  EXPECT_TRUE(copy->activeInHierarchy());

  // Copying a prefab goes through the same call as copying a scene object. The prefab itself stays
  // inactive in the hierarchy, so only its copies take part in the world.
  engine::GameObject* fromAsset = world->instantiate(*world->prefab("Box"));
  EXPECT_EQ(fromAsset->getComponent<Holder>()->target.get(), fromAsset->findChild("Lid"));
  EXPECT_FALSE(world->prefab("Box")->activeInHierarchy());
}

TEST_F(SceneFixture, ReloadKeepsSurvivorsAndStatics) {
  world->loadSceneNow("A");
  int firstLoad = Holder::loadsSeen;
  // These references turn false when their object is destroyed, so they can be tested after the
  // reload, where a plain pointer to Root would dangle.
  engine::Ref<engine::GameObject> manager(world->find("Manager"));
  engine::Ref<engine::GameObject> root(world->find("Root"));
  world->loadScene("A", /*background=*/true);
  // The first frame only carries the request along; Root must still be there. The second frame
  // finishes the load and removes it.
  world->runFrame(0.02);
  EXPECT_TRUE(root) << "a background load completes on a later frame";
  world->runFrame(0.02);
  EXPECT_FALSE(root);
  EXPECT_TRUE(manager);
  EXPECT_EQ(manager->scene(), &world->keepAliveScene());
  // The reload wakes five new Holders, a second Manager among them, so the count goes from 5 to
  // 10. Waking the surviving Manager again would make it 11.
  EXPECT_EQ(Holder::loadsSeen, 2 * firstLoad);
  ASSERT_EQ(world->sceneLoads().size(), 2u);
  EXPECT_EQ(world->sceneLoads()[1].name, "A");
  // Two frames of 0.02 have ended by then, hence 0.04.
  EXPECT_NEAR(world->sceneLoads()[1].time, 0.04, 1e-9) << "a load is stamped with the end of the frame it ends";
}

TEST_F(SceneFixture, ByIndexAndUnknownScenes) {
  world->loadSceneNow("A");
  // loadScene only asks for the load; the change of scene is checked after the next frame has run.
  world->loadScene(1);
  world->runFrame(0.02);
  EXPECT_EQ(world->activeScene().name(), "B");
  world->loadScene("Missing");
  // The list has two entries, so 7 is past its end. Neither bad request may replace scene B, which
  // is still active after the frame.
  world->loadScene(7);
  world->runFrame(0.02);
  EXPECT_EQ(world->activeScene().name(), "B");
  EXPECT_TRUE(world->log().contains("Scene 'Missing' couldn't be loaded because it is not in the build list"));
}

struct BadCase {
  const char* name;
  // Has to open with exactly {"objects": [ because the test cuts off those 13 characters by count.
  const char* doc;
  const char* message;
};

// Each message gives the file, then the object or template at fault, then the field if there is
// one. The tests look for it as part of the log, so further lines would not fail a case.
const BadCase kBadScenes[] = {
    {"unknown component", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
     "scenes/Bad.json: object \"X\": unknown component type \"Nope\""},
    {"unknown field", R"({"objects": [{"name": "X", "components": [{"type": "Holder", "valu": 1}]}]})",
     "scenes/Bad.json: object \"X\": Holder has no field \"valu\""},
    {"wrong kind", R"({"objects": [{"name": "X", "components": [{"type": "Holder", "value": "ten"}]}]})",
     "scenes/Bad.json: object \"X\": Holder.value: expected an integer, got \"ten\""},
    {"dangling reference", R"({"objects": [{"name": "X", "components": [{"type": "Holder", "target": "Y/Z"}]}]})",
     "scenes/Bad.json: object \"X\": Holder.target: no object at \"Y/Z\""},
    {"missing template", R"({"objects": [{"template": "Ghost"}]})",
     "scenes/Bad.json: template \"Ghost\": cannot read prefabs/Ghost.json"},
    {"bad vector", R"({"objects": [{"name": "X", "position": [1, 2]}]})",
     "scenes/Bad.json: object \"X\": position: expected 3 numbers, got [1,2]"},
    {"bad layer", R"({"objects": [{"name": "X", "layer": "front"}]})",
     "scenes/Bad.json: object \"X\": layer: expected an integer, got \"front\""},
    {"bad active flag", R"({"objects": [{"name": "X", "active": "yes"}]})",
     "scenes/Bad.json: object \"X\": active: expected true or false, got \"yes\""},
    {"missing template of a child", R"({"objects": [{"name": "X", "children": [{"template": "Ghost"}]}]})",
     "scenes/Bad.json: object \"X\": template \"Ghost\": cannot read prefabs/Ghost.json"},
};

// Takes the world from SceneFixture and the case from the parameter, so each bad document gets a
// fresh world with an empty log.
class BadScene : public SceneFixture, public testing::WithParamInterface<BadCase> {};

TEST_P(BadScene, ReportsFileAndPlaceAndLoadsTheRest) {
  // Puts a good object in front of the faulty one: the first 13 characters of the case are
  // dropped, and what is left continues the array after "Fine" and closes it.
  assets->files["scenes/Bad.json"] =
      std::string(R"({"objects": [{"name": "Fine"}, )") + std::string(GetParam().doc).substr(13);
  // "Bad" is not in the build list, yet loadSceneNow takes it, unlike a loadScene request for an
  // unlisted name. It returns true because a fault in one object does not fail the scene.
  ASSERT_TRUE(world->loadSceneNow("Bad"));
  EXPECT_TRUE(world->log().contains(GetParam().message)) << world->log().texts().front();
  EXPECT_NE(world->find("Fine"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadScene, testing::ValuesIn(kBadScenes), test::ByName());

// An object kept in a file of its own (a level) is pulled in by path; the entry's own keys win.
TEST_F(SceneFixture, ObjectsFromTheirOwnFiles) {
  assets->files["levels/L1.json"] =
      R"({"name": "L1", "active": false, "children": [{"name": "Ground", "position": [0, -1, 0]}]})";
  // L1's file says active is false and the entry says true, so the object must end up switched on.
  // L2 has no file, which costs one message and leaves its sibling in place.
  assets->files["scenes/Bad.json"] =
      R"({"objects": [{"name": "Levels", "children": [{"file": "levels/L1.json", "active": true}, {"file": "levels/L2.json"}]}]})";
  ASSERT_TRUE(world->loadSceneNow("Bad"));
  engine::GameObject* ground = world->find("Levels/L1/Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->transform().position(), (engine::Vec3{0, -1, 0}));
  EXPECT_TRUE(world->find("Levels/L1")->activeSelf());
  EXPECT_TRUE(
      world->log().contains("scenes/Bad.json: object \"Levels\": file \"levels/L2.json\": cannot read levels/L2.json"))
      << world->log().texts().front();
}

// An object whose file cannot be loaded is one message: what points to it does not repeat it.
TEST_F(SceneFixture, AnObjectWhoseFileDidNotLoadIsReportedOnce) {
  assets->files["levels/L2.json"] = R"({"name": "L2", "children": [)";
  // Levels/L2 is missing because its file was cut short, and Levels/L3 was never declared. Only
  // the second gets a message of its own, which makes two lines in all.
  assets->files["scenes/Bad.json"] = R"({"objects": [{"name": "Levels", "children": [{"file": "levels/L2.json"}]},
    {"name": "Picker", "components": [{"type": "Holder", "list": ["Levels/L2", "Levels/L3"]}]}]})";
  ASSERT_TRUE(world->loadSceneNow("Bad"));
  ASSERT_EQ(world->log().lines().size(), 2u) << testing::PrintToString(world->log().texts());
  // rfind with position 0 gives 0 only when the text starts with the prefix, so the parser's own
  // wording after it stays free to differ.
  EXPECT_EQ(world->log().lines()[0].text.rfind(
                "scenes/Bad.json: object \"Levels\": file \"levels/L2.json\": levels/L2.json is not valid JSON", 0),
            0u)
      << world->log().lines()[0].text;
  // A path that never had a file behind it is still a dangling reference.
  EXPECT_EQ(world->log().lines()[1].text,
            "scenes/Bad.json: object \"Picker\": Holder.list: no object at \"Levels/L3\"");
}

// A broken template used many times is one message, with the parser's reason, not one per copy.
TEST_F(SceneFixture, BrokenTemplateIsReportedOnceWithItsReason) {
  assets->files["prefabs/Half.json"] = R"({"name": "Half", "comp)";
  assets->files["scenes/Bad.json"] = R"({"objects": [{"template": "Half"}, {"template": "Half"}, {"name": "Fine"}]})";
  ASSERT_TRUE(world->loadSceneNow("Bad"));
  // Two entries use the broken template, yet one line is expected; "Fine" after them still loads.
  ASSERT_EQ(world->log().lines().size(), 1u);
  EXPECT_EQ(world->log().lines()[0].text.rfind(
                "scenes/Bad.json: template \"Half\": prefabs/Half.json is not valid JSON: ", 0),
            0u)
      << world->log().lines()[0].text;
  EXPECT_NE(world->find("Fine"), nullptr);
}

TEST_F(SceneFixture, BrokenSceneFileKeepsTheCurrentScene) {
  world->loadSceneNow("A");
  // The whole document is unreadable here, so there is nothing to load in part: the call returns
  // false and scene A stays active.
  assets->files["scenes/B.json"] = "{not json";
  EXPECT_FALSE(world->loadSceneNow("B"));
  EXPECT_EQ(world->activeScene().name(), "A");
  EXPECT_TRUE(world->log().contains("Scene 'B' couldn't be loaded: scenes/B.json is not a JSON object"));
}

}  // namespace
