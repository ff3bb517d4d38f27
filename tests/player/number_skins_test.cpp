/*
 * Checks how the stored choice of skin reaches the digits, how colour texts are parsed and what
 * the rewarded upgrades report. At level start the stored flags select a skin, it is put on the
 * ten digit templates, and the row for the player's number is then built from them. The tests
 * therefore set the preferences before loading and look at both the templates and the shown
 * figures. The parser is tested by itself, from a table.
 */
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/outline.h"
#include "player/html_colour.h"
#include "tests/player/player_world.h"

namespace {

using nlohmann::json;

struct SkinCase {
  const char* name;
  json prefs;
  const char* meshPrefix;
  engine::Color material;
  engine::Color outline;  // the outline texts have no '#', so every row shows its fallback colour
};

const engine::Color kGold{1, 138 / 255.f, 0, 1};  // the default skin's colour

// A skin needs two flags, selected and unlocked: blue with Skin4 at 0 falls back to the default.
// When two skins qualify, the earlier one wins, as rainbow does over purple.
const SkinCase kSkins[] = {
    {"default", json::object(), "digit_", kGold, {1, 1, 1, 1}},
    {"flag",
     {{"FlagSkinSelect", 1}, {"Skin1", 1}},
     "flag_",
     {232 / 255.f, 70 / 255.f, 60 / 255.f, 1},
     {0.5f, 0.5f, 0.5f, 1}},
    {"blue", {{"BlueSkinSelect", 1}, {"Skin4", 1}}, "blue_", {60 / 255.f, 140 / 255.f, 232 / 255.f, 1}, {0, 1, 0, 1}},
    {"green heart",
     {{"LastSkin", 1}, {"Skin8", 1}},
     "greenheart_",
     {90 / 255.f, 230 / 255.f, 140 / 255.f, 1},
     {1, 1, 1, 1}},
    {"selected but locked", {{"BlueSkinSelect", 1}, {"Skin4", 0}}, "digit_", kGold, {1, 1, 1, 1}},
    {"first matching row wins",
     {{"RainbowSkinSelect", 1}, {"Skin2", 1}, {"PurpleSelect", 1}, {"Skin7", 1}},
     "rainbow_",
     {180 / 255.f, 92 / 255.f, 1, 1},
     {1, 1, 1, 1}},
};

using NumberSkins = playertest::PlayerWorld;

// The tolerance of 0.001 is below one step of an 8-bit channel, 1/255 or about 0.004, so a colour
// that is off by one step still fails.
void expectColour(engine::Color got, engine::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-3f);
  EXPECT_NEAR(got.g, want.g, 1e-3f);
  EXPECT_NEAR(got.b, want.b, 1e-3f);
  EXPECT_NEAR(got.a, want.a, 1e-3f);
}

// The level start puts the skin on all ten templates, and the shown row is built from them.
TEST_F(NumberSkins, LevelStartAppliesTheSelectedSkin) {
  for (const SkinCase& c : kSkins) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Copied because the table is const and the number has to be added to it.
    json prefs = c.prefs;
    prefs["PlayerNumValue"] = 37;
    load(prefs);
    for (int d = 0; d <= 9; ++d) {
      engine::GameObject* tmpl = world->find("Player/Numbers/Digits/" + std::to_string(d));
      EXPECT_EQ(tmpl->getComponent<engine::MeshFilter>()->mesh, c.meshPrefix + std::to_string(d));
      expectColour(tmpl->getComponent<engine::MeshRenderer>()->color, c.material);
      expectColour(tmpl->getComponent<engine::Outline>()->OutlineColor, c.outline);
    }
    ASSERT_EQ(shownDigits(), (std::vector<std::string>{"3", "7"}));
    // Looks at the figure on show as well, because a skin put on after the row was built would
    // reach the templates and miss the row.
    EXPECT_EQ(number().SpwaningList[1]->getComponent<engine::MeshFilter>()->mesh, c.meshPrefix + std::string("7"));
    // The default skin is marked as selected whenever it is the one in use, also after falling
    // back from a locked skin. The std::string makes this a comparison of text and not of
    // pointers.
    EXPECT_EQ(store->getInt("OrignalSkinSelect"), std::string(c.meshPrefix) == "digit_" ? 1 : 0);
  }
}

TEST_F(NumberSkins, StoredNumeralStyleWinsOverTheSkin) {
  load({{"ChangeModernNum", 1}, {"SelectArabicNum", 1}, {"FlagSkinSelect", 1}, {"Skin1", 1}, {"PlayerNumValue", 5}});
  // The flag skin is both selected and unlocked here, yet neither its mesh nor its colour may
  // show.
  EXPECT_EQ(number().SpwaningList[0]->getComponent<engine::MeshFilter>()->mesh, "digit_arabic_5");
  expectColour(number().SpwaningList[0]->getComponent<engine::MeshRenderer>()->color, kGold);
}

// A skin's whole surface reaches the digits: the pattern, its second colour and the gloss.
TEST_F(NumberSkins, TheSkinsPatternAndGlossReachTheShownDigits) {
  load({{"FlagSkinSelect", 1}, {"Skin1", 1}, {"PlayerNumValue", 48}});
  for (const auto& shown : number().SpwaningList) {
    auto* r = shown->getComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->pattern, "stripes");
    expectColour(r->secondColor, {1, 1, 1, 1});
    EXPECT_NEAR(r->gloss, 0.3f, 1e-5f);
  }
  // Starts over with no skin stored, to show that the stripes come from the flag skin and not from
  // the digits themselves.
  SetUp();
  load({{"PlayerNumValue", 48}});
  EXPECT_EQ(number().SpwaningList[0]->getComponent<engine::MeshRenderer>()->pattern, "gradient");
}

struct HtmlCase {
  const char* text;
  bool parses;
  engine::Color colour;
};

// Hex needs the leading '#', names do not. Short forms double each digit, so #f00 reads as
// #ff0000. An eight-digit form ends with the alpha: 80 is 128, or 128/255. Five digits fit no form
// and are refused.
const HtmlCase kHtml[] = {
    {"#FF7600", true, {1, 118 / 255.f, 0, 1}},
    {"#939393", true, {147 / 255.f, 147 / 255.f, 147 / 255.f, 1}},
    {"#f00", true, {1, 0, 0, 1}},
    {"#00ff0080", true, {0, 1, 0, 128 / 255.f}},
    {"red", true, {1, 0, 0, 1}},
    {"939393", false, {}},
    {"FF7600", false, {}},
    {"#12345", false, {}},
    {"", false, {}},
    {"#gg0000", false, {}},
};

TEST(HtmlColour, ParsesHashHexAndNamesOnly) {
  for (const HtmlCase& c : kHtml) {
    SCOPED_TRACE(c.text);
    auto got = player::parseHtmlColour(c.text);
    // Has to stop the test on a mismatch. Rows that do not parse leave their colour empty, and it
    // is not compared.
    ASSERT_EQ(got.has_value(), c.parses);
    if (got) expectColour(*got, c.colour);
  }
}

using NumberRewards = playertest::PlayerWorld;

TEST_F(NumberRewards, RewardedUpgradesSendTheirEvents) {
  load({{"CurrentLevel", 4}});
  number().RewardNow();
  number().RewardNowIncome();
  // Fetched once, so that both ends passed to std::find belong to the same vector.
  const std::vector<std::string> sent = events();
  // The event carries the stored level plus one: CurrentLevel 4 is reported as 5.
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Rewarded_Completed5OnClickIncreaseBaseNumber_Btn"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Rewarded_Completed5OnclickIncomeIncrease_Btn"), sent.end());
  EXPECT_TRUE(world->log().contains("RewardNowIn"));
  // The number goes from its starting 2 to 3 and the income from 1.0 to 1.1; the second label of
  // each pair shows the step after that.
  EXPECT_EQ(text("CurrentNo"), "3");
  EXPECT_EQ(text("GreaterNo"), "4");
  EXPECT_EQ(text("CurrentIncome"), "1.1");
  EXPECT_EQ(text("GreaterIncome"), "1.2");
}

}  // namespace
