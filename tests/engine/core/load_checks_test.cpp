// Mistakes in scene data that would only show in play are reported once, at load, with the file
// and the object's path; and a template copy can move, turn and size the template's children.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

namespace {

using nlohmann::json;

// Offers both things scene data can get wrong: a reference that may point at nothing and an
// operation a button may name. Open is empty because these tests only load scenes and do not press
// the button.
class Panel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Panel";
  engine::Ref<engine::GameObject> target;
  void Open() {}
  static void reflect(engine::TypeBuilder<Panel>& b) { b.field("target", &Panel::target).op("Open", &Panel::Open); }
};

struct LoadChecks : testing::Test {
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    assets->files["prefabs/Strip.json"] = R"({"name": "Strip", "tag": "Ground",
      "children": [{"name": "Ground", "tag": "Ground", "position": [0, -0.5, 50], "scale": [16, 1, 100]},
                   {"name": "End", "children": [{"name": "Post"}]}]})";
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    // Types must be registered before a scene names them. Panel is the test's own; the other types
    // the scenes use come from the engine's set.
    engine::registerEngineTypes(world->types());
    world->types().add<Panel>();
    // With names listed, a tag outside them is an error, and case counts: "gate" is refused
    // although "Gate" is known. MainCamera and Untagged pass without being added here, as the
    // sound scene below shows.
    world->types().tags().add({"Gate", "Ground"});
  }
  // Copies only the Error lines, in log order, so lines of other levels do not disturb the counts.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& l : world->log().lines())
      if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
  }
};

struct MistakeCase {
  const char* name;
  const char* object;   // one object of the scene, beside "Fine" and "Menu"
  const char* message;  // the one error the load gives
};

// The button rows fail one step apart: Menu exists but has no Close, Menu has no Shop, and Menuu
// does not exist. Without a target the button looks on its own object, so Open is missing on Btn
// even though Menu's Panel has it.
const MistakeCase kMistakes[] = {
    {"UnknownTag", R"({"name": "Gate1", "tag": "Gaet"})", "scenes/S.json: object \"Gate1\": unknown tag \"Gaet\""},
    {"UnknownTagInATemplate",
     R"({"template": "Strip", "name": "S", "override": {}, "children": [{"name": "X", "tag": "gate"}]})",
     "scenes/S.json: object \"S/X\": unknown tag \"gate\""},
    {"ButtonBoundToAMissingOperation",
     R"({"name": "Btn", "components": [{"type": "Button", "onClick": {"target": "Menu", "op": "Close"}}]})",
     "scenes/S.json: object \"Btn\": Button.onClick: nothing has the operation Close on \"Menu\""},
    {"ButtonBoundToAMissingComponent",
     R"({"name": "Btn", "components": [{"type": "Button", "onClick": {"target": "Menu", "component": "Shop", "op": "Open"}}]})",
     "scenes/S.json: object \"Btn\": Button.onClick: no Shop on \"Menu\""},
    {"ButtonOnItsOwnObject", R"({"name": "Btn", "components": [{"type": "Button", "onClick": {"op": "Open"}}]})",
     "scenes/S.json: object \"Btn\": Button.onClick: nothing has the operation Open on \"Btn\""},
    {"ButtonBoundToAMissingObject",
     R"({"name": "Btn", "components": [{"type": "Button", "onClick": {"target": "Menuu", "op": "Open"}}]})",
     "scenes/S.json: object \"Btn\": Button.onClick: no object at \"Menuu\""},
    {"DanglingReference", R"({"name": "P", "components": [{"type": "Panel", "target": "Menu/Nothing"}]})",
     "scenes/S.json: object \"P\": Panel.target: no object at \"Menu/Nothing\""},
    {"DanglingTemplateReference", R"({"name": "P", "components": [{"type": "Panel", "target": "prefab:Ghost"}]})",
     "scenes/S.json: object \"P\": Panel.target: no object at \"prefab:Ghost\""},
};

// LoadChecks already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct Mistakes : LoadChecks, testing::WithParamInterface<MistakeCase> {};

TEST_P(Mistakes, AreReportedOnceAtLoadWithFileAndPath) {
  // Menu stands after the faulty object, so a binding to it can be judged only once the later
  // objects exist too.
  assets->files["scenes/S.json"] = std::string(R"({"objects": [{"name": "Fine", "tag": "Gate"}, )") +
                                   GetParam().object + R"(, {"name": "Menu", "components": [{"type": "Panel"}]}]})";
  ASSERT_TRUE(world->loadSceneNow("S"));
  std::vector<std::string> errs = errors();
  // A missing template also says why it is missing; the reference is what must be named.
  if (std::string(GetParam().name) == "DanglingTemplateReference") errs.erase(errs.begin());
  ASSERT_EQ(errs.size(), 1u) << testing::PrintToString(errs);
  EXPECT_EQ(errs[0], GetParam().message);
  EXPECT_NE(world->find("Fine"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Mistakes, testing::ValuesIn(kMistakes), test::ByName());

TEST_F(LoadChecks, SoundDataLoadsSilentlyAndTheEngineAloneChecksNoTags) {
  // Shows the accepted forms: onClick as a list, an operation found with or without naming the
  // component, and one on the GameObject itself with an argument. Menu also refers forward to Btn,
  // which comes later in the list.
  assets->files["scenes/S.json"] = R"({"objects": [
    {"name": "Menu", "tag": "MainCamera", "components": [{"type": "Panel", "target": "Btn"}]},
    {"name": "Btn", "tag": "Untagged", "components": [{"type": "Button", "onClick": [
      {"target": "Menu", "op": "Open"}, {"target": "Menu", "component": "Panel", "op": "Open"},
      {"target": "Menu", "component": "GameObject", "op": "SetActive", "arg": false}]}]},
    {"template": "Strip", "name": "S"}]})";
  ASSERT_TRUE(world->loadSceneNow("S"));
  EXPECT_TRUE(errors().empty()) << testing::PrintToString(errors());

  // This world is given no types and no tag names, so it has nothing to check "Anything" against.
  engine::World bare;
  bare.loadSceneFromJson("Bare", {{"objects", {{{"name", "A"}, {"tag", "Anything"}}}}});
  EXPECT_TRUE(bare.log().lines().empty());
}

// A copy can lengthen the template's ground instead of laying a second one beside it.
TEST_F(LoadChecks, OverrideSetsAChildsPositionRotationAndScale) {
  // The part before "/Transform" is a path below the copy, which may go down several levels as in
  // End/Post; a bare "Transform" means the copy's own root.
  assets->files["scenes/S.json"] = R"({"objects": [{"template": "Strip", "name": "Long", "override": {
    "Ground/Transform": {"scale": [10, 1, 400], "position": [0, -0.5, 200]},
    "End/Post/Transform": {"rotation": [0, 90, 0]},
    "Transform": {"position": [1, 0, 0]}}},
    {"template": "Strip", "name": "Plain"}]})";
  ASSERT_TRUE(world->loadSceneNow("S"));
  EXPECT_TRUE(errors().empty()) << testing::PrintToString(errors());
  engine::GameObject* ground = world->find("Long/Ground");
  EXPECT_EQ(ground->transform().localScale, (engine::Vec3{10, 1, 400}));
  // The copy's root moved to x = 1, so the local [0, -0.5, 200] ends at [1, -0.5, 200] in the
  // world.
  EXPECT_EQ(ground->transform().position(), (engine::Vec3{1, -0.5, 200}));
  EXPECT_NEAR(world->find("Long/End/Post")->transform().eulerAngles().y, 90, 1e-3);
  // Still only Ground and End: the override changed the child and added none.
  EXPECT_EQ(world->find("Long")->transform().childCount(), 2);
  // A second copy, listed after the overridden one, keeps the template's scale, so the override
  // did not write into the shared template.
  EXPECT_EQ(world->find("Plain/Ground")->transform().localScale, (engine::Vec3{16, 1, 100}));
}

TEST_F(LoadChecks, ABadTransformOverrideNamesTheChildAndTheField) {
  assets->files["scenes/S.json"] = R"({"objects": [{"template": "Strip", "name": "L", "override": {
    "Ground/Transform": {"size": [1, 1, 1], "scale": [1, 2]}, "Roof/Transform": {"scale": [1, 1, 1]}}}]})";
  ASSERT_TRUE(world->loadSceneNow("S"));
  // A fault in a field is reported under the child's path, a missing child under the copy with the
  // whole override key. The scale error comes before size although the text has size first;
  // nlohmann::json keeps object keys sorted, not in the order written.
  EXPECT_EQ(errors(),
            (std::vector<std::string>{
                "scenes/S.json: object \"L/Ground\": scale: expected 3 numbers, got [1,2]",
                "scenes/S.json: object \"L/Ground\": Transform has no field \"size\" (position, rotation, scale)",
                "scenes/S.json: object \"L\": override \"Roof/Transform\": no child \"Roof\""}));
}

}  // namespace
