// The unlockable item tile: what it stores on a fresh install and which of its looks it shows.
#include "scenery/plane_details.h"

#include "tests/scenery/scenery_world.h"
#include "tests/support/case_names.h"

namespace scenerytest {
namespace {

// Each case fills the settings store, loads a scene with one planeDetails tile over three child
// looks, and compares the active flag of each look with the case. The store has to be written
// before scene() is called, because scene() also runs the frame in which the tile first runs. A
// separate test gives a default tile neither looks nor stored keys and reads back what it wrote.
struct TileCase {
  const char* name;
  bool isDefault;
  json prefs;  // written before the tile first runs
  bool lock, unlock, selected;
};

struct Tiles : SceneryWorld, testing::WithParamInterface<TileCase> {};

TEST_P(Tiles, ShowTheLookTheStoreSays) {
  const TileCase& c = GetParam();
  for (auto& [key, value] : c.prefs.items()) {
    if (value.is_string())
      store->setString(key, value.get<std::string>());
    else
      store->setInt(key, value.get<int>());
  }
  // Lock starts active and the other two inactive, so a tile that changed nothing would pass only
  // the LockedByDefault case.
  json looks = json::array(
      {{{"name", "Lock"}}, {{"name", "Unlock"}, {"active", false}}, {{"name", "Selected"}, {"active", false}}});
  scene(json::array({{{"name", "Tile"},
                      {"components",
                       {{{"type", "planeDetails"},
                         {"id", "plane3"},
                         {"_default", c.isDefault},
                         {"_lock", "Tile/Lock"},
                         {"_unlock", "Tile/Unlock"},
                         {"_selected", "Tile/Selected"}}}},
                      {"children", looks}}}));
  EXPECT_EQ(active("Tile/Lock"), c.lock);
  EXPECT_EQ(active("Tile/Unlock"), c.unlock);
  EXPECT_EQ(active("Tile/Selected"), c.selected);
}

// The stored plane3 flag decides between locked and unlocked, and lastSelected between Unlock and
// Selected: with plane3 at 1, no lastSelected shows Selected, while plane1 there shows Unlock.
INSTANTIATE_TEST_SUITE_P(
    Stores, Tiles,
    testing::Values(
        TileCase{"LockedByDefault", false, json::object(), true, false, false},
        TileCase{"UnlockedButAnotherSelected", false, {{"plane3", 1}, {"lastSelected", "plane1"}}, false, true, false},
        TileCase{"UnlockedAndNothingSelectedReadsAsItself", false, {{"plane3", 1}}, false, false, true},
        TileCase{"DefaultOnAFreshInstall", true, json::object(), false, false, true},
        TileCase{"DefaultLeavesAnotherSelection", true, {{"lastSelected", "plane1"}}, false, true, false}),
    test::ByName());

TEST_F(SceneryWorld, TheDefaultTileOnAFreshInstallStoresItselfUnlockedAndSelected) {
  // Shows that the 1 read back below was written by the tile and was not in the store already.
  ASSERT_FALSE(store->hasKey("plane3"));
  scene(json::array(
      {{{"name", "Tile"}, {"components", {{{"type", "planeDetails"}, {"id", "plane3"}, {"_default", true}}}}}}));
  EXPECT_EQ(store->getInt("plane3"), 1);
  EXPECT_EQ(store->getString("lastSelected"), "plane3");
}

}  // namespace
}  // namespace scenerytest
