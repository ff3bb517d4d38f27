// Every MeshFilter in the templates, scenes and levels that names a digit or crowd-figure mesh (or
// the ground's lane markings) says how far that mesh reaches: the number is spaced by these
// widths and a figure's parts are put back together inside them, so bounds that drift from the
// files put figures into each other or apart, or stretch them. (Track pieces are stretched onto the bounds they are
// given.)
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/support/case_names.h"
#include "tests/tools/tool_paths.h"
#include "tools/common/mesh_index.h"

namespace {

// Walks whole JSON documents for objects that name a mesh and compares their stated box with the
// mesh index. collect gathers the uses, each with a readable path, and boundsMismatches turns
// those that disagree into lines. The map of meshes passed in decides what is checked, since a
// name not in it is skipped. TemplateBounds runs this once per content file, and the last test
// runs it on a small document with known errors.
struct FilterUse {
  std::string where;
  std::string mesh;
  nlohmann::json localBounds;  // null: the MeshFilter's default unit box
};

void collect(const nlohmann::json& j, const std::string& where, std::vector<FilterUse>& out) {
  if (j.is_object()) {
    if (j.contains("mesh") && j["mesh"].is_string())
      out.push_back(
          {where, j["mesh"].get<std::string>(), j.contains("localBounds") ? j["localBounds"] : nlohmann::json()});
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string step = it.key();
      if (it->is_object() && it->contains("name") && (*it)["name"].is_string()) step = (*it)["name"].get<std::string>();
      collect(*it, where + "/" + step, out);
    }
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) {
      std::string step = std::to_string(i);
      if (j[i].is_object() && j[i].contains("name") && j[i]["name"].is_string()) step = j[i]["name"].get<std::string>();
      collect(j[i], where + "/" + step, out);
    }
  }
}

std::vector<std::filesystem::path> dataFiles() {
  std::vector<std::filesystem::path> files;
  for (const char* dir : {"prefabs", "scenes", "levels"})
    for (const auto& e : std::filesystem::directory_iterator(tooltest::content() / dir))
      if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified, so sorting keeps the order of the test cases stable.
  std::sort(files.begin(), files.end());
  return files;
}

// Mismatches as readable lines; empty when every named mesh's bounds agree.
std::vector<std::string> boundsMismatches(const nlohmann::json& doc, const std::string& file,
                                          const std::map<std::string, tools::Box>& meshes) {
  std::vector<FilterUse> uses;
  collect(doc, file, uses);
  std::vector<std::string> out;
  for (const FilterUse& use : uses) {
    auto it = meshes.find(use.mesh);
    // This is how track pieces and unknown names drop out: committedMeshes lists only digits and
    // figures.
    if (it == meshes.end()) continue;
    // A unit box about the origin, which stands for whatever localBounds leaves out. Centre and
    // size are filled in separately, so giving just one of them keeps the default for the other.
    float center[3] = {0, 0, 0}, size[3] = {1, 1, 1};
    const nlohmann::json& b = use.localBounds;
    for (int k = 0; k < 3; ++k) {
      if (b.is_object() && b.contains("center")) center[k] = b["center"].at(static_cast<size_t>(k)).get<float>();
      if (b.is_object() && b.contains("size")) size[k] = b["size"].at(static_cast<size_t>(k)).get<float>();
    }
    const tools::Box& box = it->second;
    for (int k = 0; k < 3; ++k) {
      // The index stores corners while the templates store centre and size: y from 0 to 1.2
      // becomes centre 0.6 and size 1.2.
      float wantCenter = (box.min[k] + box.max[k]) / 2, wantSize = box.max[k] - box.min[k];
      if (std::abs(center[k] - wantCenter) > 2e-4f || std::abs(size[k] - wantSize) > 2e-4f) {
        out.push_back(use.where + " (" + use.mesh + ") axis " + std::to_string(k) + ": center " +
                      std::to_string(center[k]) + " size " + std::to_string(size[k]) + ", the mesh has center " +
                      std::to_string(wantCenter) + " size " + std::to_string(wantSize));
        // One line per use is enough, so a box that is wrong on several axes is reported for the
        // first of them.
        break;
      }
    }
  }
  return out;
}

std::map<std::string, tools::Box> committedMeshes() {
  std::map<std::string, tools::Box> meshes;
  for (const auto& e : tools::readMeshIndex((tooltest::content() / "meshes" / "meshes.json").string()))
    // The lane markings sit in the ground's own coordinates and are placed by their bounds too.
    if (e.group == "digits" || e.group == "figures" || e.name == "lane_lines") meshes[e.name] = e.bounds;
  return meshes;
}

class TemplateBounds : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(TemplateBounds, EqualTheBoundsOfTheDigitOrFigureMeshTheyName) {
  std::ifstream in(GetParam());
  // With exceptions turned off, malformed JSON comes back as a discarded value, and the assertion
  // below can name the file.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << GetParam();
  for (const std::string& line : boundsMismatches(doc, GetParam().filename().string(), committedMeshes()))
    ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Content, TemplateBounds, testing::ValuesIn(dataFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                           // The folder is part of the name because files in different folders may
                           // share a stem, and case names must be unique.
                           return test::caseName(info.param.parent_path().filename().string() + "_" +
                                                 info.param.stem().string());
                         });

TEST(TemplateBounds, ACheckThatSeesAWrongWidthAndAMissingBox) {
  std::map<std::string, tools::Box> meshes;
  // This box has size 0.6 by 1.2 by 0.3, so "Right" agrees and "Wide" is off by 0.18 in x.
  meshes["digit_1"] = tools::Box{{-0.3f, 0, -0.15f}, {0.3f, 1.2f, 0.15f}};
  // "Coin" gives no bounds and gets the unit box: x and y agree, but its depth of 1 is compared
  // with 0.26.
  meshes["coin"] = tools::Box{{-0.5f, -0.5f, -0.13f}, {0.5f, 0.5f, 0.13f}};
  auto doc = nlohmann::json::parse(R"({"children": [
    {"name": "Right", "components": [{"type": "MeshFilter", "mesh": "digit_1",
      "localBounds": {"center": [0, 0.6, 0], "size": [0.6, 1.2, 0.3]}}]},
    {"name": "Wide", "components": [{"type": "MeshFilter", "mesh": "digit_1",
      "localBounds": {"center": [0, 0.6, 0], "size": [0.78, 1.2, 0.3]}}]},
    {"name": "Coin", "components": [{"type": "MeshFilter", "mesh": "coin"}]},
    {"name": "Other", "components": [{"type": "MeshFilter", "mesh": "spaceship"}]}]})");
  auto lines = boundsMismatches(doc, "t.json", meshes);
  // Stops here on a wrong count, since the next lines index both entries. They come in document
  // order, so "Wide" is first.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Wide"), std::string::npos);
  EXPECT_NE(lines[1].find("Coin"), std::string::npos);
}

}  // namespace
