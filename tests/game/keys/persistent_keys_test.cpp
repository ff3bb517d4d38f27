#include "game/keys/persistent_keys.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/store/settings_store.h"
#include "game/manager/game_manager.h"
#include "game/manager/reward_flags.h"
#include "tests/support/case_names.h"

namespace {

namespace k = game::keys;

// Counts forced syncs, so the keys that must reach the disk at once can be told apart.
struct SyncCountingStore : engine::MemoryStore {
  int saves = 0;
  void save() override { ++saves; }
};

// fresh is what a read gives while the key is absent; flushed tells whether a single write must
// also call save().
struct IntDefaultCase {
  const k::IntKey* key;
  int fresh;
  bool flushed;
};
void PrintTo(const IntDefaultCase& c, std::ostream* os) { *os << c.key->name; }

// A fresh install reads 1 for the three ad and menu switches and 0 for every other integer.
const IntDefaultCase kIntDefaults[] = {
    {&k::ADS_KEY, 1, true},           {&k::RATE_KEY, 1, true},      {&k::CP_Menu, 1, false},
    {&k::GoogleAppTracking, 0, true}, {&k::GameSession, 0, false},  {&k::CurrentLevel, 0, false},
    {&k::TotalCash, 0, false},        {&k::RatingReview, 0, false}, {&k::gamesounds, 0, false},
    {&k::Haptics, 0, false},          {&k::CurrenVideo, 0, false},  {&k::PannelValuesOrder, 0, false},
};

class IntKeys : public testing::TestWithParam<IntDefaultCase> {};

TEST_P(IntKeys, FreshReadAndFlush) {
  SyncCountingStore store;
  const auto& c = GetParam();
  EXPECT_EQ(k::read(store, *c.key), c.fresh) << c.key->name;
  // 7 differs from both defaults in the table, 0 and 1, so reading it back proves that the write
  // landed.
  k::write(store, *c.key, 7);
  EXPECT_EQ(store.getInt(c.key->name), 7);
  EXPECT_EQ(store.saves, c.flushed ? 1 : 0) << c.key->name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IntKeys, testing::ValuesIn(kIntDefaults),
                         [](const testing::TestParamInfo<IntDefaultCase>& i) {
                           return std::string(i.param.key->name);
                         });

TEST(PersistentKeys, OtherKindsAndNamedKeys) {
  engine::MemoryStore store;
  EXPECT_EQ(k::read(store, k::CurrentIncome), 0.f);
  EXPECT_EQ(k::read(store, k::lastSelected), "");
  // Nothing is stored under this name, so the fallback passed in comes back: the text "0", not an
  // empty string.
  EXPECT_EQ(store.getString(k::tROASName("Banner"), k::kTROASFallback), "0");
  EXPECT_STREQ(k::skinUnlock(1).name, "Skin1");
  EXPECT_STREQ(k::skinUnlock(8).name, "Skin8");
  EXPECT_STREQ(k::SkinSelections[0].name, "FlagSkinSelect");
  EXPECT_STREQ(k::SkinSelections[7].name, "LastSkin");
}

TEST(SessionFlags, FalseAllBoolClearsEveryRewardFlag) {
  engine::TypeInfo info;
  engine::TypeBuilder<game::GameManager> b(info);
  game::GameManager::reflect(b);
  engine::World world;
  engine::GameObject* go = world.createObject("GameManager");
  go->setActive(false);  // a bare manager: its flags, not its scene behaviour
  game::GameManager& gm = *go->addComponent<game::GameManager>();
  engine::LoadContext ctx;
  // Every offer of the game's own table, so none can be left out of the fields or the clearing.
  for (const auto& f : game::kRewardFlags) info.field(f.name)->set(gm, true, ctx);
  for (const auto& f : game::kRewardFlags) ASSERT_EQ(info.field(f.name)->get(gm), true) << f.name;
  game::GameManager::FalseAllBool(world);
  for (const auto& f : game::kRewardFlags) EXPECT_EQ(info.field(f.name)->get(gm), false) << f.name;
}

}  // namespace
