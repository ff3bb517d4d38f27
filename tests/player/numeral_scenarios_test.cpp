// The numeral styles as scenario files show them: a choice in the menu's panel, and a stored
// style at the level start, on the number, the gates and every other number on the track.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

// Pairs a scenario file with the expectations for its output, so that one test body can run them
// all.
struct NumeralScenario {
  const char* file;
  std::function<void(const json&)> check;
};
// GoogleTest finds this overload by argument type and prints the file name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const NumeralScenario& c, std::ostream* os) { *os << c.file; }

// Keeps the order in which events were logged, so comparing the result checks the sequence as well
// as the names.
std::vector<std::string> eventNames(const json& out) {
  std::vector<std::string> names;
  for (auto& e : out["events"]) names.push_back(e["name"]);
  return names;
}

const NumeralScenario kScenarios[] = {
    {"numeral_choose_arabic.json",
     [](const json& out) {
       const json& d = out["dump"];
       // Index 0 is the leading digit, so the row reads 37 from left to right.
       EXPECT_EQ(d["Number.SpwaningList[0].MeshFilter.mesh"], "digit_arabic_3");
       EXPECT_EQ(d["Number.SpwaningList[1].MeshFilter.mesh"], "digit_arabic_7");
       EXPECT_EQ(d["Levels/Level01/Gate1:GateController.ArabicText"], "+\u0663");
       // Both labels are checked because the styled one has to replace the plain one, not appear
       // beside it.
       for (const char* gate : {"Gate1", "Gate3"}) {
         EXPECT_EQ(d[std::string("Levels/Level01/") + gate + "/ArabicLabel:active"], true) << gate;
         EXPECT_EQ(d[std::string("Levels/Level01/") + gate + "/Label:active"], false) << gate;
       }
       EXPECT_EQ(d["GameManager.ModernNumPannel"]["active"], false) << "back closes the panel";
       EXPECT_EQ(eventNames(out),
                 (std::vector<std::string>{"Start_level_1", "Onclik_Btn_ ModNumSlct", "Onclick_ArabicNum_Btn_Select"}));
       EXPECT_EQ(out["prefs"]["ChangeModernNum"], 1);
       // The two style keys exclude each other: choosing Arabic leaves Hindi at 0.
       EXPECT_EQ(out["prefs"]["SelectArabicNum"], 1);
       EXPECT_EQ(out["prefs"]["SelectHindiNum"], 0);
       // The same clip may play at other moments, so only plays within 0.1 s of second 6 are
       // counted. Exactly one is expected; two would mean the tap was handled twice.
       int clicks = 0;
       for (auto& a : out["audio"])
         if (a["clip"] == "NumAdd" && a["time"].get<double>() > 5.9 && a["time"].get<double>() < 6.1) ++clicks;
       EXPECT_EQ(clicks, 1) << "the card's click";
     }},
    {"numeral_stored_hindi.json",
     [](const json& out) {
       const json& d = out["dump"];
       EXPECT_EQ(d["Number.SpwaningList[0].MeshFilter.mesh"], "digit_hindi_5");
       EXPECT_EQ(d["Number.SpwaningList[1].MeshFilter.mesh"], "digit_hindi_2");
       EXPECT_EQ(d["Number.SpwaningList[0].MeshRenderer.color"], d["Number.OrignalMaterial.color"]) << "no flag skin";
       // The sign stays as it is and only the digit changes: +3 and -2 become Devanagari three and
       // two.
       EXPECT_EQ(d["Levels/Level01/Gate1:GateController.HindiText"], "+\u0969");
       EXPECT_EQ(d["Levels/Level01/Gate3:GateController.HindiText"], "-\u0968");
       EXPECT_EQ(d["Levels/Level01/Gate1/HindiLabel:active"], true);
       EXPECT_EQ(d["Levels/Level01/Gate1/Label:active"], false);
       // Tests that the key is absent, not that it is 0, since a stored 0 would still mean that
       // something wrote it.
       EXPECT_FALSE(out["prefs"].contains("OrignalSkinSelect")) << "the skin step never ran";
     }},
    {"numeral_track_labels.json",
     [](const json& out) {
       const json& d = out["dump"];
       const std::string level = "Levels/LookClearDay/";
       EXPECT_EQ(d[level + "GateGreen:GateController.ArabicText"], "+\u0663");
       EXPECT_EQ(d[level + "Double/Label:Text.text"], "\u00d7\u0662") << "x2 in Arabic-Indic digits";
       // 1 / 0.5 = 2, so the label shows a division sign and a two.
       EXPECT_EQ(d[level + "Halve/Label:Text.text"], "\u00f7\u0662") << "a factor of 0.5 reads as a division";
       EXPECT_EQ(d[level + "Small/Label:Text.text"], "\u0662");
       // Numbers of several digits are converted digit by digit with the leading one first: 40
       // here, then 12 and 100 below.
       EXPECT_EQ(d[level + "Large/Label:Text.text"], "\u0664\u0660");
       EXPECT_EQ(d[level + "Block2/Label:Text.text"], "\u0661\u0662");
       EXPECT_EQ(d[level + "Block3/Label:Text.text"], "\u0661\u0660\u0660");
     }},
    {"numeral_track_labels_switch.json",
     [](const json& out) {
       // An assertion that ends the check here, because the next lines index both samples: one
       // from before the style switch, one from after it.
       ASSERT_EQ(out["samples"].size(), 2u);
       const json& before = out["samples"][0]["values"];
       const json& after = out["samples"][1]["values"];
       const std::string level = "Levels/LookClearDay/";
       EXPECT_EQ(before[level + "Double/Label:Text.text"], "\u00d72");
       EXPECT_EQ(before[level + "Small/Label:Text.text"], "2");
       EXPECT_EQ(before[level + "Block3/Label:Text.text"], "100");
       // The labels were already on the track in the first sample, so this shows that a switch
       // rewrites existing texts.
       EXPECT_EQ(after[level + "Double/Label:Text.text"], "\u00d7\u0968");
       EXPECT_EQ(after[level + "Small/Label:Text.text"], "\u0968");
       EXPECT_EQ(after[level + "Block3/Label:Text.text"], "\u0967\u0966\u0966");
     }},
};

struct NumeralScenarios : testing::TestWithParam<NumeralScenario> {};

// The output is taken out of the temporary run, so it stays valid for the check after that run is
// destroyed.
TEST_P(NumeralScenarios, Run) {
  json out = test::runScenarioFile(std::string("scenarios/") + GetParam().file).out;
  GetParam().check(out);
}

// Drops the 8 characters of "numeral_" from the file name, so "numeral_choose_arabic.json" is
// named from "choose_arabic.json". A file added to the table needs that prefix to get a sensible
// name.
INSTANTIATE_TEST_SUITE_P(Files, NumeralScenarios, testing::ValuesIn(kScenarios),
                         [](const auto& i) { return test::caseName(std::string(i.param.file).substr(8)); });

}  // namespace
