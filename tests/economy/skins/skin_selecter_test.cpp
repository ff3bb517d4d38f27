// The skin shop in the shipped gameplay scene: the tiles after a refresh, what a selection
// stores, and the 5000-coin random purchase with its draw, its blink and its unlock.
#include "economy/skins/skin_selecter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/mesh/mesh_renderer.h"
#include "engine/ui/button.h"
#include "player/number.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr const char* kShop = "Canvas/SkinPannel";

// Without a part this is the path of the tile itself, which carries the button; tile(2, "Tick")
// gives Canvas/SkinPannel/Tiles/Tile2/Tick.
std::string tile(int i, const std::string& part = "") {
  return std::string(kShop) + "/Tiles/Tile" + std::to_string(i) + (part.empty() ? "" : "/" + part);
}

struct SkinShop : test::GameFixture {
  // Skin states have to be stored before this call, because the covers and the tick are set by the
  // refresh that runs on opening.
  void open() {
    loadGameplay();
    object(kShop).setActive(true);
    seconds(0.3);  // the refresh, then the pool pruning 0.2 s later
  }
  economy::SkinSelecter& shop() { return *object(kShop).getComponent<economy::SkinSelecter>(); }
  engine::Button& button(const std::string& path) { return *object(path).getComponent<engine::Button>(); }
  int shownDrawHighlights() {
    int n = 0;
    // active() gives a bool, which adds 1 for each highlight that is shown.
    for (int i = 0; i < 9; ++i) n += active(tile(i, "Draw"));
    return n;
  }
  // The keys whose stored value a call changed or added.
  std::map<std::string, nlohmann::json> changedBy(const std::function<void()>& f) {
    // Two full dumps are compared, so the result does not depend on knowing which keys the call
    // touches. A key rewritten with its old value does not show up, and neither does a removed
    // key, since only the later dump is walked.
    const nlohmann::json before = store->dump();
    f();
    const nlohmann::json after = store->dump();
    std::map<std::string, nlohmann::json> out;
    for (auto& [key, value] : after.items())
      if (!before.contains(key) || before[key] != value) out[key] = value;
    return out;
  }
};

TEST_F(SkinShop, RefreshCoversLockedAndDeclinedSkinsAndShowsTheSelection) {
  store->setInt("Skin2", 1);
  // A declined skin holds 2 and stays covered like a locked one; only the value 1 takes the
  // question mark away.
  store->setInt("Skin4", 2);
  store->setInt("FlagSkinSelect", 1);  // skin 1 is locked: its selection still shows
  store->setInt("PurpleSelect", 1);
  open();
  EXPECT_FALSE(active(tile(0, "QuestionMark")));
  EXPECT_TRUE(active(tile(1, "QuestionMark")));
  EXPECT_FALSE(active(tile(2, "QuestionMark")));
  EXPECT_TRUE(active(tile(4, "QuestionMark")));
  // FlagSkinSelect and PurpleSelect are both set. Flag belongs to skin 1 and is found first, so
  // exactly one tile gets the tick and the hover mark.
  EXPECT_EQ(shop().SkinImagesIndex, 1) << "the first selection key in skin order wins";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(active(tile(i, "Tick")), i == 1) << i;
    EXPECT_EQ(active(tile(i, "SkinHover")), i == 1) << i;
  }
  // Skin 0 is always unlocked, so the refresh drops the pool's first entry, once.
  EXPECT_EQ(shop().HoverData.size(), 8u);
  EXPECT_EQ(shop().HoverData.front().SkinValue, 1);
  EXPECT_TRUE(logged("ValueForHoverData09"));
}

struct SelectionCase {
  const char* name;
  int index;
  // The complete set of writes is listed: a key that is missing here must stay untouched.
  // Selecting skin 3 also writes Skin3, while selecting skin 0 writes no Skin key.
  std::map<std::string, int> writes;
};

class SkinSelection : public SkinShop, public testing::WithParamInterface<SelectionCase> {};

TEST_P(SkinSelection, WritesExactlyTheSelectionKeys) {
  const SelectionCase& c = GetParam();
  // Skin 3 must be unlocked before opening, or its tile would be covered and the click would
  // select nothing.
  store->setInt("Skin3", 1);
  open();
  // Every skin key holds a value no selection writes, so each write shows, even of an equal value.
  for (const char* key : {"OrignalSkinSelect", "FlagSkinSelect", "RainbowSkinSelect", "GreenSkinSelect",
                          "BlueSkinSelect", "WaterMelonSelect", "YelloSelect", "PurpleSelect", "LastSkin"})
    store->setInt(key, 7);
  // These values go in after open(), so the refresh has already set the covers from the real
  // states.
  for (int i = 0; i < 9; ++i) store->setInt("Skin" + std::to_string(i), 7);
  // A failed ASSERT inside the lambda leaves only the lambda, not the test. The comparison below
  // then fails as well, because no key has changed.
  auto changed = changedBy([&] { ASSERT_TRUE(button(tile(c.index)).click()); });
  // The expected numbers are turned into json so that both maps have the same type and can be
  // compared in one step.
  std::map<std::string, nlohmann::json> expected;
  for (auto& [key, value] : c.writes) expected[key] = value;
  EXPECT_EQ(changed, expected);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(active(tile(i, "Tick")), i == c.index) << i;
}

// In skin order the keys are Orignal, Flag, Rainbow, Green and so on, so skin 3 sets
// GreenSkinSelect. The order inside the braces does not matter, as a map sorts its keys.
INSTANTIATE_TEST_SUITE_P(Cases, SkinSelection,
                         testing::Values(SelectionCase{"skin 3",
                                                       3,
                                                       {{"OrignalSkinSelect", 0},
                                                        {"FlagSkinSelect", 0},
                                                        {"GreenSkinSelect", 1},
                                                        {"RainbowSkinSelect", 0},
                                                        {"BlueSkinSelect", 0},
                                                        {"WaterMelonSelect", 0},
                                                        {"YelloSelect", 0},
                                                        {"PurpleSelect", 0},
                                                        {"LastSkin", 0},
                                                        {"Skin3", 1}}},
                                         SelectionCase{"skin 0",
                                                       0,
                                                       {{"OrignalSkinSelect", 1},
                                                        {"FlagSkinSelect", 0},
                                                        {"GreenSkinSelect", 0},
                                                        {"RainbowSkinSelect", 0},
                                                        {"BlueSkinSelect", 0},
                                                        {"WaterMelonSelect", 0},
                                                        {"YelloSelect", 0},
                                                        {"PurpleSelect", 0},
                                                        {"LastSkin", 0}}}),
                         test::ByName());

struct CoveredCase {
  const char* name;
  int state;
};

class CoveredTile : public SkinShop, public testing::WithParamInterface<CoveredCase> {};

TEST_P(CoveredTile, IgnoresTaps) {
  store->setInt("Skin5", GetParam().state);
  open();
  const nlohmann::json before = store->dump();
  // The handler is called directly, so the refusal has to come from the method and not from the
  // button. Comparing whole dumps catches a write to any key, and the tick must stay on skin 0,
  // which is shown when nothing is selected.
  shop().OnClickSelection(5);
  EXPECT_EQ(store->dump(), before);
  EXPECT_TRUE(active(tile(0, "Tick")));
  EXPECT_FALSE(active(tile(5, "Tick")));
}

INSTANTIATE_TEST_SUITE_P(Cases, CoveredTile, testing::Values(CoveredCase{"locked", 0}, CoveredCase{"declined", 2}),
                         test::ByName());

TEST_F(SkinShop, SelectingPutsTheSkinOnTheNumber) {
  store->setInt("Skin4", 1);
  open();
  shop().OnClickSelection(4);
  auto* digit = object("Player/Numbers/Digits/2").getComponent<engine::MeshRenderer>();
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->color, player::Number::Instance(*world)->BlueMaterial.color);
  // This guards the check above: if both materials had the same colour, the digit would match the
  // blue one without any change.
  EXPECT_NE(digit->color, player::Number::Instance(*world)->OrignalMaterial.color);
}

// emptyPool and allUnlocked are two ways to have nothing to sell: the first empties the list by
// hand, the second leaves its entries but makes each of them an owned skin.
struct PurchaseCase {
  const char* name;
  int cash;
  bool emptyPool;
  bool buys;
  bool allUnlocked = false;  // every skin stored as unlocked: the scene's pool names only owned skins
};

class SkinPurchase : public SkinShop, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(SkinPurchase, CostsFiveThousandOnlyWhenItBuys) {
  const PurchaseCase& c = GetParam();
  store->setInt("TotalCash", c.cash);
  // The unlocks are stored before open() because the refresh reads them, whereas the pool below is
  // cleared after open(), since loading the scene fills it.
  if (c.allUnlocked)
    for (int n = 0; n <= 8; ++n) store->setInt("Skin" + std::to_string(n), 1);
  open();
  if (c.emptyPool) shop().HoverData.clear();
  ASSERT_TRUE(button(std::string(kShop) + "/Purchase").click());
  // The price is exactly 5000, but the player must hold more than that: 5000 coins are refused and
  // 5001 leave 1.
  EXPECT_EQ(store->getInt("TotalCash"), c.buys ? c.cash - 5000 : c.cash);
  EXPECT_EQ(logged("PurchasedSkinHere"), c.buys);
  // After a purchase the button is off until the unlock; after a refusal it must stay usable.
  EXPECT_EQ(button(std::string(kShop) + "/Purchase").interactable, !c.buys);
  if (c.buys) {
    EXPECT_EQ(object("Canvas/MainMenu/TotalCash").getComponent<engine::Text>()->text, std::to_string(c.cash - 5000));
    auto events = eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "SkinPurchase_Btn_Click"), events.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinPurchase,
                         testing::Values(PurchaseCase{"5000 coins buy nothing", 5000, false, false},
                                         PurchaseCase{"5001 coins buy and leave 1", 5001, false, true},
                                         PurchaseCase{"an empty pool costs nothing", 9000, true, false},
                                         PurchaseCase{"nothing left to unlock costs nothing", 5001, false, false,
                                                      true}),
                         test::ByName());

TEST_F(SkinShop, TheHighlightHopsAndTheWinnerUnlocksFourSecondsLater) {
  store->setInt("TotalCash", 20000);
  open();
  shop().OnClickPurchaseSkin();
  seconds(0.4);
  EXPECT_EQ(shownDrawHighlights(), 1);
  seconds(3.55);  // 3.95 s after the purchase
  // RandomIndex points into HoverData, so the winner has to be read before the unlock takes its
  // entry out of the pool. Afterwards the same index would name another skin or none.
  const int won = shop().HoverData.at(shop().RandomIndex).SkinValue;
  EXPECT_EQ(store->getInt("Skin" + std::to_string(won)), 0);
  EXPECT_EQ(shownDrawHighlights(), 0) << "the blink ends hidden";
  // 0.4 + 3.55 + 0.1 gives 4.05 s, just past the unlock at 4 s. The checks before this line show
  // that nothing was unlocked early, and the pool then goes from 8 entries to 7.
  seconds(0.1);
  EXPECT_EQ(store->getInt("Skin" + std::to_string(won)), 1);
  EXPECT_EQ(shop().HoverData.size(), 7u);
  EXPECT_TRUE(button(std::string(kShop) + "/Purchase").interactable);
  EXPECT_FALSE(active(tile(won, "QuestionMark")));
  EXPECT_EQ(store->getInt("OrignalSkinSelect"), 1) << "a bought skin is not selected";
}

TEST_F(SkinShop, AOneEntryPoolUnlocksThatSkinAndThenBuysNothing) {
  store->setInt("TotalCash", 20000);
  open();
  auto& pool = shop().HoverData;
  // Only the entry of skin 6 is kept, so the draw has a single possible result and no other tile
  // to hop to.
  pool.erase(std::remove_if(pool.begin(), pool.end(), [](const economy::HoverAnimData& e) { return e.SkinValue != 6; }),
             pool.end());
  ASSERT_EQ(pool.size(), 1u);
  shop().OnClickPurchaseSkin();
  for (int step = 0; step < 5; ++step) {
    seconds(0.5);
    EXPECT_TRUE(active(tile(6, "Draw"))) << "the highlight stays on the one tile";
  }
  // The loop used 2.5 s, and 1.5 s more completes the 4 s until the unlock.
  seconds(1.5);
  EXPECT_EQ(store->getInt("Skin6"), 1);
  EXPECT_TRUE(shop().HoverData.empty());
  shop().OnClickPurchaseSkin();
  // Only the first purchase was paid, 20000 - 5000; the second found the pool empty and took
  // nothing.
  EXPECT_EQ(store->getInt("TotalCash"), 15000);
}

TEST_F(SkinShop, PurchasesDoNotOverlap) {
  store->setInt("TotalCash", 20000);
  open();
  shop().OnClickPurchaseSkin();
  EXPECT_FALSE(button(std::string(kShop) + "/Purchase").click()) << "the button waits for the unlock";
  // A direct call goes round the disabled button, so the method itself must refuse while a draw is
  // running. The cash shows one payment, and the pool loses one entry, from 8 to 7.
  shop().OnClickPurchaseSkin();
  EXPECT_EQ(store->getInt("TotalCash"), 15000);
  seconds(4.1);
  EXPECT_EQ(shop().HoverData.size(), 7u);
}

// A purchase is paid at once; closing the shop during its draw still gives the skin.
TEST_F(SkinShop, ClosingTheShopDuringTheDrawStillUnlocksTheSkin) {
  store->setInt("TotalCash", 20000);
  open();
  shop().OnClickPurchaseSkin();
  seconds(1);
  // One second into the draw the winner is already fixed. It is read before closing, because the
  // unlock removes its entry.
  const int won = shop().HoverData.at(shop().RandomIndex).SkinValue;
  ASSERT_TRUE(button(std::string(kShop) + "/Back").click());
  // No time passes between the click and this check, so closing must unlock the skin at once and
  // not leave it to the 4 s timer.
  EXPECT_EQ(store->getInt("Skin" + std::to_string(won)), 1);
  object(kShop).setActive(true);
  seconds(0.3);
  EXPECT_FALSE(active(tile(won, "QuestionMark")));
  // Reopening has to find the shop ready for the next purchase, with the price taken once and not
  // paid back.
  EXPECT_TRUE(button(std::string(kShop) + "/Purchase").interactable);
  EXPECT_EQ(store->getInt("TotalCash"), 15000);
}

}  // namespace
