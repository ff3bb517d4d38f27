// Level documents: built from templates, listed in the level manager, and reported clearly when bad.
#include "game/level/level_manager.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

struct LevelFile : TrackWorld {};

TEST_F(LevelFile, SampleLevelBuildsWithoutComplaintAndListsItsGates) {
  auto text = world->assets().readText("levels/Sample.json");
  ASSERT_TRUE(text);
  load(json::parse(*text), 2, json::object(), false);
  // Load messages carry the path of the level file, so a log without the word "levels" means that
  // nothing was reported about it.
  for (auto& line : world->log().texts()) EXPECT_EQ(line.find("levels"), std::string::npos) << line;
  auto* manager = game::LevelManager::Instance(*world).get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&manager->gameObject(), world->find("Levels/Sample"));
  EXPECT_EQ(manager->Playerspeed, 10);
  EXPECT_EQ(manager->gateControllers.size(), 1u);
  // The game's own level list must point to the new level as well, not just the scene.
  EXPECT_EQ(game::GameManager::Instance(*world)->Levels[0].get(), world->find("Levels/Sample"));
}

// The array is valid JSON but not one object, so no level comes back and there is exactly one
// message, not one per element.
TEST_F(LevelFile, NotOneObjectIsReportedOnceAndNothingIsBuilt) {
  world->loadSceneFromJson("Gameplay", trackScene());
  track::LevelBuild b = track::buildLevel(*world, world->activeScene(), json::array({1, 2}), "levels/Broken.json");
  EXPECT_EQ(b.level, nullptr);
  ASSERT_EQ(b.errors.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests that the message begins with
  // the file name and the reason.
  EXPECT_EQ(b.errors[0].rfind("levels/Broken.json: a level file holds one level object", 0), 0u) << b.errors[0];
  EXPECT_EQ(track::playLevelInstead(*world, json("text"), "levels/Broken.json"), nullptr);
  EXPECT_TRUE(world->find("Levels/Standin")->activeSelf());  // the chosen level plays on
}

TEST_F(LevelFile, BadFieldNamesFileObjectAndFieldAndTheRestLoads) {
  // G has text where a number belongs, while X is in order. The error must lead to G's field, and
  // X must still be built.
  json doc = level({at("Gate", 5, {{"GateController", {{"Value", "many"}}}}, "G"), at("Gate2X", 9, {}, "X")});
  world->loadSceneFromJson("Gameplay", trackScene());
  track::LevelBuild b = track::buildLevel(*world, world->activeScene(), doc, "levels/Bad.json");
  ASSERT_NE(b.level, nullptr);
  ASSERT_EQ(b.errors.size(), 1u);
  EXPECT_NE(b.errors[0].find("levels/Bad.json"), std::string::npos);
  EXPECT_NE(b.errors[0].find("L0/G"), std::string::npos);
  EXPECT_NE(b.errors[0].find("GateController.Value"), std::string::npos);
  EXPECT_NE(b.level->findChild("X"), nullptr);
}

// A level file may keep the name of a level already in the scene: the one it replaces, or a
// stored level beside the one the game chose (a first level's file played on the second). Its
// paths from the scene root still name its own objects.
struct Namesake {
  const char* name;
  // When true, the game is pointed at another level, so the file's name belongs to a level that is
  // not the one being replaced.
  bool besideTheChosen;  // the chosen level is another; the namesake stays, switched off
};

const Namesake kNamesakes[] = {{"ReplacingItsNamesake", false}, {"BesideTheChosenLevel", true}};

struct LevelNamesakes : TrackWorld, testing::WithParamInterface<Namesake> {};

TEST_P(LevelNamesakes, PathsFromTheSceneRootNameTheNewLevelsOwnObjects) {
  json scene = trackScene();
  if (GetParam().besideTheChosen) {
    test::rootObject(scene, "Levels")["children"].push_back(
        {{"name", "Chosen"}, {"active", false}, {"components", json::array({{{"type", "LevelManager"}}})}});
    json& gm = test::componentEntry(test::rootObject(scene, "GameManager"), "GameManager");
    // Each entry is redirected, so whichever index the game picks, the chosen level is this one.
    for (auto& path : gm["Levels"]) path = "Levels/Chosen";
  }
  engine::applyJsonToStore(*store, {{"StartGame", 1}});
  world->loadSceneFromJson("Gameplay", scene);
  // Taken before the new level is built; afterwards the same path may lead to a different object,
  // and this pointer tells old from new.
  engine::GameObject* namesake = world->find("Levels/Standin");

  json doc = level({at("Gate", 5, {}, "G"), at("Collectable", 9, {}, "C")});
  doc["name"] = "Standin";
  // These paths fit both the level already in the scene and the new one until the clash is
  // settled. They must lead to the new level's G and C.
  doc["override"]["LevelManager"]["gateControllers"] = {"Levels/Standin/G"};
  doc["override"]["LevelManager"]["allNumbers"] = {"Levels/Standin/C"};
  doc["override"]["LevelManager"]["LastPos"] = "Levels/Standin/G";
  engine::GameObject* built = track::playLevelInstead(*world, doc, "levels/Standin.json");
  ASSERT_NE(built, nullptr);
  frames(1);
  // A path that could not be resolved would leave this text in the log.
  for (auto& line : world->log().texts()) EXPECT_EQ(line.find("no object at"), std::string::npos) << line;
  auto* manager = built->getComponent<game::LevelManager>();
  ASSERT_EQ(manager->gateControllers.size(), 1u);
  // Compared with the child of `built`, because a non-null reference could still point at the
  // namesake's objects.
  EXPECT_EQ(manager->gateControllers[0].get(), built->findChild("G"));
  ASSERT_EQ(manager->allNumbers.size(), 1u);
  // Fatal, since the next check dereferences the entry.
  ASSERT_TRUE(manager->allNumbers[0]);
  EXPECT_EQ(&manager->allNumbers[0]->gameObject(), built->findChild("C"));
  EXPECT_EQ(manager->LastPos.get(), built->findChild("G"));
  if (GetParam().besideTheChosen) {
    EXPECT_EQ(world->find("Levels/Standin"), namesake) << "the namesake keeps its name and its place";
    EXPECT_EQ(world->find("Levels/Chosen"), nullptr) << "the chosen level gave way";
  } else {
    EXPECT_EQ(world->find("Levels/Standin"), built);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelNamesakes, testing::ValuesIn(kNamesakes), test::ByName());

struct HostileLevel {
  const char* name;
  // Raw file text and not json, because two of the cases cannot be parsed at all.
  std::string text;
  const char* message;
};

// The cases fail at different stages. 1e400 is well-formed but beyond the largest double, about
// 1.8e308; the byte C0 cannot occur in UTF-8; and the array parses but is not a level object. The
// bad byte is expected in the message as the written escape \xc0, not as itself.
const HostileLevel kHostileLevels[] = {
    {"NumberTooLargeForADouble", R"({"template": "Level", "name": "H", "position": [0, 0, 1e400]})",
     "levels/H.json: not a level file: not valid JSON: number overflow parsing '1e400'"},
    {"ByteThatIsNotUtf8", "{\"template\": \"Level\", \"name\": \"H\xc0\"}",
     "ill-formed UTF-8 byte; last read: '\"H\\xc0'"},
    {"NotAnObject", "[1, 2]", "levels/H.json: a level file holds one level object"},
};

struct HostileLevels : TrackWorld, testing::WithParamInterface<HostileLevel> {};

TEST_P(HostileLevels, AreReportedAndTheChosenLevelPlaysOn) {
  world->loadSceneFromJson("Gameplay", trackScene());
  EXPECT_EQ(track::playLevelText(*world, GetParam().text, "levels/H.json"), nullptr);
  size_t mentions = 0;
  for (auto& line : world->log().texts()) {
    // dump() throws on text that is not valid UTF-8, so this proves that no log line carries the
    // bad byte onward in raw form.
    EXPECT_NO_THROW(json(line).dump());
    mentions += line.find(GetParam().message) != std::string::npos;
  }
  // Exactly one: the failure must be neither lost nor reported again by a second layer.
  EXPECT_EQ(mentions, 1u) << testing::PrintToString(world->log().texts());
  EXPECT_TRUE(world->find("Levels/Standin")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileLevels, testing::ValuesIn(kHostileLevels), test::ByName());

}  // namespace
}  // namespace tracktest
