// The numeral styles through the shipped gameplay scene: the style panel, the player's digits,
// the level's digit figures and the gate labels; and the Japanese numeral converter.
#include "player/numeral_style.h"

#include <climits>

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/level/level_manager.h"
#include "player/non_player_mesh_change.h"
#include "player/number.h"
#include "player/numeral_japanese.h"
#include "player/numeral_selecter.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;

constexpr const char* kPanel = "Canvas/ModernNumPannel";
constexpr const char* kFigure = "Figure";

struct NumeralWorld : test::GameFixture {
  // The stored prefs, then the gameplay scene with one inactive digit figure (digit 7) at the root,
  // playing the first level as it first shipped.
  void start(const json& prefs) {
    for (auto it = prefs.begin(); it != prefs.end(); ++it) store->setInt(it.key(), it.value().get<int>());
    playLevelFile("levels/classic/Level01.json");
    loadGameplay([](json& doc) {
      doc["objects"].push_back({{"name", kFigure},
                                {"active", false},
                                {"components", json::array({{{"type", "MeshFilter"}, {"mesh", "level_seven"}},
                                                            {{"type", "MeshRenderer"}},
                                                            {{"type", "NonPlayerMeshChange"}, {"DigitId", 7}}})}});
    });
  }
  player::Number& number() { return player::Number::Instance(*world).deref(); }
  player::ModernNumberSelecter& selecter() { return *object(kPanel).getComponent<player::ModernNumberSelecter>(); }
  std::vector<std::string> rowMeshes() {
    std::vector<std::string> out;
    for (auto& d : number().SpwaningList) out.push_back(d->getComponent<engine::MeshFilter>()->mesh);
    return out;
  }
  std::string figureMesh() { return object(kFigure).getComponent<engine::MeshFilter>()->mesh; }
  std::string shownLabel(const std::string& gate) {
    std::string shown;
    for (const char* label : {"Label", "ArabicLabel", "HindiLabel"}) {
      engine::GameObject& go = object("Levels/Level01/" + gate + "/" + label);
      if (go.activeSelf()) shown += (shown.empty() ? "" : "|") + go.getComponent<engine::Text>()->text;
    }
    return shown;
  }
};

struct StyleCase {
  const char* name;
  int index;
  const char* card;  // the panel's card for the style
  const char* event;
  int changeModern, arabic, hindi;  // the keys the choice writes
  const char* meshPrefix;           // of the chosen style
  const char* gate1;                // the labels shown: Level01's gates add 3 and take 2
  const char* gate3;
  bool logsFigures;          // "AssignNonPlayer" with the figure count
  const char* afterRestart;  // the row's meshes at the next level start, with the flag skin selected
};

const StyleCase kStyles[] = {
    {"modern", 0, "Modern", "Onclick_ModernNum_Btn_Select", 0, 0, 0, "digit_", "+3", "-2", true, "flag_"},
    {"arabic", 1, "Arabic", "Onclick_ArabicNum_Btn_Select", 1, 1, 0, "digit_arabic_", "+\u0663", "-\u0662", false,
     "digit_arabic_"},
    {"hindi", 2, "Hindi", "Onclick_HindiNum_Btn_Select", 1, 0, 1, "digit_hindi_", "+\u0969", "-\u0968", true,
     "digit_hindi_"},
};

// NumeralWorld is already a googletest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
struct ChoosingAStyle : NumeralWorld, testing::WithParamInterface<StyleCase> {};

// From the Hindi style with the flag skin bought and selected, a tap on a card switches the
// number, every gate and the level's figures at once, and the next level start keeps the choice.
TEST_P(ChoosingAStyle, AppliesAtOnceAndAgainAfterRestart) {
  const StyleCase& c = GetParam();
  start({{"StartGame", 1},
         {"PlayerNumValue", 37},
         {"FlagSkinSelect", 1},
         {"Skin1", 1},
         {"ChangeModernNum", 1},
         {"SelectHindiNum", 1}});
  object(kFigure).setActive(true);
  gm().OnClickModernNumSelecter();
  frames(1);
  ASSERT_TRUE(object(std::string(kPanel) + "/" + c.card + "/Button").getComponent<engine::Button>()->click());

  EXPECT_EQ(store->getInt("ChangeModernNum"), c.changeModern);
  EXPECT_EQ(store->getInt("SelectArabicNum"), c.arabic);
  EXPECT_EQ(store->getInt("SelectHindiNum"), c.hindi);
  EXPECT_EQ(eventNames().back(), c.event);
  const std::string prefix = c.meshPrefix;
  EXPECT_EQ(rowMeshes(), (std::vector<std::string>{prefix + "3", prefix + "7"}));
  EXPECT_EQ(figureMesh(), prefix + "7");
  EXPECT_EQ(shownLabel("Gate1"), c.gate1);
  EXPECT_EQ(shownLabel("Gate3"), c.gate3);
  EXPECT_EQ(logged("AssignNonPlayer1"), c.logsFigures);
  for (int i = 0; i < 3; ++i) {
    const auto& entry = selecter().modernNumberData[static_cast<size_t>(i)];
    EXPECT_EQ(entry.CardImage->activeSelf(), i == c.index) << i;
    EXPECT_EQ(entry.SelectButtonTick->activeSelf(), i == c.index) << i;
  }

  loadGameplay();
  const std::string again = c.afterRestart;
  EXPECT_EQ(rowMeshes(), (std::vector<std::string>{again + "3", again + "7"}));
  const bool skinned = again == "flag_";
  EXPECT_EQ(store->getInt("OrignalSkinSelect"), 0) << "the flag skin or a style: never the default skin's fallback";
  const engine::Color plain = number().OrignalMaterial.color;
  EXPECT_EQ(number().SpwaningList[0]->getComponent<engine::MeshRenderer>()->color == plain, !skinned);
  EXPECT_EQ(shownLabel("Gate1"), c.gate1);
  EXPECT_EQ(shownLabel("Gate3"), c.gate3);
  gm().OnClickModernNumSelecter();
  frames(1);
  const int entry = c.index;
  EXPECT_TRUE(selecter().modernNumberData[static_cast<size_t>(entry)].CardImage->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Styles, ChoosingAStyle, testing::ValuesIn(kStyles), test::ByName());

using NumeralStyles = NumeralWorld;

// The level start styles only the player; the figures follow the stored style 1.5 s later, even
// with "ChangeModernNum" at 0, and a figure that arrives after that keeps its own mesh.
TEST_F(NumeralStyles, LevelFiguresTakeTheStoredStyleOneAndAHalfSecondsIn) {
  start({{"StartGame", 1}, {"PlayerNumValue", 4}, {"SelectArabicNum", 1}});
  object(kFigure).setActive(true);
  EXPECT_EQ(rowMeshes(), std::vector<std::string>{"digit_4"});
  EXPECT_EQ(figureMesh(), "level_seven");
  seconds(1.5);
  EXPECT_EQ(figureMesh(), "digit_arabic_7");

  object(kFigure).getComponent<engine::MeshFilter>()->mesh = "level_seven";
  object(kFigure).setActive(false);
  object(kFigure).setActive(true);
  seconds(1);
  EXPECT_EQ(figureMesh(), "level_seven");
  EXPECT_EQ(game::LevelManager::Instance(*world)->AllNOnPlayerMesh.size(), 2u) << "each enable joins the list again";
}

TEST_F(NumeralStyles, FigureWithADigitOutsideTheSetsKeepsItsMeshAndSaysSo) {
  start({{"StartGame", 1}});
  object(kFigure).getComponent<player::NonPlayerMeshChange>()->DigitId = 12;
  object(kFigure).setActive(true);
  number().ChangeModernNumber(2);
  EXPECT_EQ(figureMesh(), "level_seven");
  bool warned = false;
  for (const auto& l : world->log().lines())
    warned |= l.text.find("shows digit 12, which the numeral style does not have") != std::string::npos;
  EXPECT_TRUE(warned);
}

// A skin on the number: choosing the modern style puts the default meshes and material on it for
// the rest of the level; the skin shop's default look sends the level's figures back too.
TEST_F(NumeralStyles, ModernChoiceReplacesAnActiveSkin) {
  start({{"StartGame", 1}, {"PlayerNumValue", 6}, {"BlueSkinSelect", 1}, {"Skin4", 1}});
  object(kFigure).setActive(true);
  ASSERT_EQ(rowMeshes(), std::vector<std::string>{"blue_6"});
  selecter().OnClickSelectNumBtns(0);
  EXPECT_EQ(rowMeshes(), std::vector<std::string>{"digit_6"});
  EXPECT_EQ(number().SpwaningList[0]->getComponent<engine::MeshRenderer>()->color, number().OrignalMaterial.color);
  // The figure is switched to Arabic first so that the default look has something to undo:
  // "digit_arabic_7" must turn back into "digit_7".
  number().ChangeModernNumber(1);
  EXPECT_EQ(figureMesh(), "digit_arabic_7");
  number().OrignalNum();
  EXPECT_EQ(figureMesh(), "digit_7");
}

// The settings panel pauses the game; the style panel opens over it and works all the same.
TEST_F(NumeralStyles, SettingsPanelOpensTheStylePanel) {
  start({{"StartGame", 1}, {"PlayerNumValue", 8}});
  gm().OnClickSetting();
  // The clicks and the frame between them run while the game is paused, so the style panel must
  // not depend on game time moving.
  ASSERT_TRUE(object("Canvas/SettingPannel/Numerals_btn").getComponent<engine::Button>()->click());
  frames(1);
  EXPECT_TRUE(active(kPanel));
  ASSERT_TRUE(object(std::string(kPanel) + "/Hindi/Button").getComponent<engine::Button>()->click());
  ASSERT_TRUE(object(std::string(kPanel) + "/Back").getComponent<engine::Button>()->click());
  // Back closes only the style panel; the settings panel beneath it stays open.
  EXPECT_FALSE(active(kPanel));
  EXPECT_TRUE(active("Canvas/SettingPannel"));
  EXPECT_EQ(rowMeshes(), std::vector<std::string>{"digit_hindi_8"});
  EXPECT_EQ(store->getInt("SelectHindiNum"), 1);
}

struct PanelCase {
  const char* name;
  json prefs;
  int marked;
};

struct StylePanel : NumeralWorld, testing::WithParamInterface<PanelCase> {};

// No row stores ChangeModernNum, so the mark follows the two Select keys alone. With neither set
// the modern card is marked, and with both set Arabic comes first.
TEST_P(StylePanel, OpensWithTheStoredStyleMarked) {
  start(GetParam().prefs);
  gm().OnClickModernNumSelecter();
  frames(1);
  for (int i = 0; i < 3; ++i) {
    const auto& entry = selecter().modernNumberData[static_cast<size_t>(i)];
    EXPECT_EQ(entry.CardImage->activeSelf(), i == GetParam().marked) << i;
    EXPECT_EQ(entry.SelectButtonTick->activeSelf(), i == GetParam().marked) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StylePanel,
    testing::Values(PanelCase{"nothing stored", json::object(), 0}, PanelCase{"arabic", {{"SelectArabicNum", 1}}, 1},
                    PanelCase{"hindi", {{"SelectHindiNum", 1}}, 2},
                    PanelCase{"both keys, arabic first", {{"SelectArabicNum", 1}, {"SelectHindiNum", 1}}, 1}),
    test::ByName());

// A number and its exact text, including how zeros are written.
struct JapaneseCase {
  int n;
  const char* text;
};
void PrintTo(const JapaneseCase& c, std::ostream* os) { *os << c.n; }

struct JapaneseNumerals : testing::TestWithParam<JapaneseCase> {};

TEST_P(JapaneseNumerals, Convert) {
  EXPECT_EQ(player::JapaneseNumericConverter::ConvertToJapaneseNumeric(GetParam().n), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, JapaneseNumerals,
                         testing::Values(JapaneseCase{0, "零"}, JapaneseCase{7, "七"}, JapaneseCase{10, "一十"},
                                         JapaneseCase{105, "一百零五"}, JapaneseCase{100, "一百零"},
                                         JapaneseCase{1021, "一千二十一"}, JapaneseCase{9999, "九千九百九十九"},
                                         JapaneseCase{10000, "一万零零"}, JapaneseCase{12345, "一万二千三百四十五"},
                                         JapaneseCase{99999, "九万九千九百九十九"},
                                         JapaneseCase{100000, "Out of range"}, JapaneseCase{-1, "Out of range"},
                                         JapaneseCase{INT_MIN, "Out of range"}),
                         [](const auto& i) { return test::caseName(std::to_string(i.param.n)); });

// The component does its conversion of 1021 by itself once it runs, hence the single frame before
// the log is read.
TEST_F(NumeralStyles, ConverterComponentShowsOneConversionInTheConsole) {
  start(json::object());
  world->createObject("Converter")->addComponent<player::JapaneseNumericConverter>();
  frames(1);
  EXPECT_TRUE(logged("Japanese Numeric Equivalent: 一千二十一"));
  EXPECT_TRUE(logged("Japanese Number一千二十一"));
}

// Each decimal digit is replaced by the style's own character and the minus sign stays plain ASCII
// in front.
TEST(NumeralDigits, WriteTheStylesOwnDigits) {
  EXPECT_EQ(player::numeralDigits(2026, player::NumeralStyle::Modern), "2026");
  EXPECT_EQ(player::numeralDigits(2026, player::NumeralStyle::Arabic), "\u0662\u0660\u0662\u0666");
  EXPECT_EQ(player::numeralDigits(-45, player::NumeralStyle::Hindi), "-\u096a\u096b");
  // INT_MIN begins with -2. In UTF-8 the sign takes one byte and the Devanagari two takes three,
  // so the first four bytes hold exactly both.
  EXPECT_EQ(player::numeralDigits(INT_MIN, player::NumeralStyle::Hindi).substr(0, 4), "-\u0968");
}

struct RestyleCase {
  const char* name;
  const char* text;
  player::NumeralStyle style;
  const char* expected;
};

struct RestyledDigits : testing::TestWithParam<RestyleCase> {};

TEST_P(RestyledDigits, RewriteDigitsOfAnyStyleAndKeepTheRest) {
  EXPECT_EQ(player::restyledDigits(GetParam().text, GetParam().style), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestyledDigits,
    testing::Values(RestyleCase{"LatinToArabic", "×19", player::NumeralStyle::Arabic, "×\u0661\u0669"},
                    RestyleCase{"ArabicToHindi", "-\u0660\u0669", player::NumeralStyle::Hindi, "-\u0966\u096f"},
                    RestyleCase{"MixedToLatin", "\u0967\u0662 3", player::NumeralStyle::Modern, "12 3"},
                    RestyleCase{"NoDigits", "Go!", player::NumeralStyle::Hindi, "Go!"},
                    // A neighbour of a digit's code point, and a lead byte cut off at the end.
                    RestyleCase{"NotQuiteDigits", "\u066a\u0965\xd9", player::NumeralStyle::Arabic,
                                "\u066a\u0965\xd9"}),
    test::ByName());

}  // namespace
