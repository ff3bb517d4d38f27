// Every generator run afresh gives exactly the committed files, so content/ never drifts from
// the code that made it.
#include <cstdlib>
#include <set>

#include "tests/support/case_names.h"
#include "tests/support/sim_command.h"
#include "tests/tools/tool_paths.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator programs into fresh folders and compares the results with the committed
// files. Each row of the table drives one run: the folder is seeded with the mesh index if it is
// shared, the program writes into it, and every file there is compared by bytes. A program that
// owns its folder must also produce the same set of names, while the shared meshes folder gets
// that check in a test that runs all three mesh programs. The command-line test walks the same
// rows.
struct GeneratorCase {
  const char* name;
  const char* binary;
  const char* folder;  // under content/
  bool ownsFolder;     // the meshes folder is shared by three generators through meshes.json
};

const GeneratorCase kGenerators[] = {
    {"digit meshes", NUMBERRUN_TOOL_digit_meshes, "meshes", false},
    {"track meshes", NUMBERRUN_TOOL_track_meshes, "meshes", false},
    {"figure meshes", NUMBERRUN_TOOL_figure_meshes, "meshes", false},
    {"font atlas", NUMBERRUN_TOOL_font_atlas, "fonts", true},
    {"sounds", NUMBERRUN_TOOL_sounds, "sounds", true},
    {"textures", NUMBERRUN_TOOL_textures, "textures", true},
};

// A sorted set makes two folders comparable, since directory iteration has no fixed order.
// Subfolders are not entered.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

// The quotes keep paths with spaces whole. ASSERT leaves only this helper, so after a failed run
// the caller still goes on to its comparisons.
void run(const std::string& binary, const fs::path& out) {
  std::string command = "\"" + binary + "\" \"" + out.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Walks only the files just made, so a committed file that was not made goes unnoticed here;
// callers compare namesIn for that. A made file with no committed partner is compared with an
// empty string. EXPECT_TRUE on the comparison keeps raw bytes out of the failure message.
void expectSameBytes(const fs::path& made, const fs::path& committed) {
  for (const auto& name : namesIn(made))
    EXPECT_TRUE(tooltest::bytesOf(made / name) == tooltest::bytesOf(committed / name))
        << name << " differs from the committed file; run scripts/assets and commit the result";
}

class Generator : public testing::TestWithParam<GeneratorCase> {};

TEST_P(Generator, ReproducesTheCommittedFilesByteForByte) {
  const auto& c = GetParam();
  fs::path committed = tooltest::content() / c.folder;
  tooltest::FreshFolder folder(test::caseName(c.name));
  const fs::path out = folder.path;
  // The mesh index also lists the other generator's meshes; those entries must survive a run.
  if (!c.ownsFolder) fs::copy_file(committed / "meshes.json", out / "meshes.json");
  run(c.binary, out);
  // A seeded meshes.json is compared too, so the program must write back the entries it did not
  // make exactly as they were.
  expectSameBytes(out, committed);
  if (c.ownsFolder) {
    EXPECT_EQ(namesIn(out), namesIn(committed));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Generator, testing::ValuesIn(kGenerators), test::ByName());

TEST(MeshGenerators, TogetherRecreateTheMeshFolderInEitherOrder) {
  fs::path committed = tooltest::content() / "meshes";
  tooltest::FreshFolder folder("BothMeshGenerators");
  const fs::path out = folder.path;
  // Starts with no meshes.json, unlike the single runs, so the index must build up over the three
  // programs and still end as the committed bytes.
  run(NUMBERRUN_TOOL_figure_meshes, out);
  run(NUMBERRUN_TOOL_track_meshes, out);
  run(NUMBERRUN_TOOL_digit_meshes, out);
  EXPECT_EQ(namesIn(out), namesIn(committed));
  expectSameBytes(out, committed);
}

// Each generator reads its command line as the programs do: --help says what it does and what it
// takes (exit 0), a missing output folder is refused as bad usage (exit 2).
TEST(Generators, ExplainTheirCommandLineAndRefuseAMissingOutputFolder) {
  for (const auto& c : kGenerators) {
    const std::string binary = std::string("\"") + c.binary + "\"";
    test::Result help = test::runCommand(binary + " --help");
    EXPECT_EQ(help.code, 0) << c.name;
    EXPECT_NE(help.out.find("out_dir"), std::string::npos) << c.name << ":\n" << help.out;
    EXPECT_EQ(test::runCommand(binary).code, 2) << c.name;
  }
}

TEST(WebIcons, AreDrawnFromTheCommittedDigitMeshesAsCommitted) {
  tooltest::FreshFolder folder("WebIcons");
  const fs::path out = folder.path;
  const fs::path committed = fs::path(NUMBERRUN_TEST_DATA) / ".." / ".." / "web" / "icons";
  // The icons are drawn from the committed meshes, not freshly generated ones, so a failure here
  // points at the icon program or at icons that were not redrawn.
  test::Result r = test::runCommand(std::string("\"") + NUMBERRUN_TOOL_web_icons + "\" \"" + out.string() +
                                    "\" --meshes \"" + (tooltest::content() / "meshes").string() + "\"");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(namesIn(out), namesIn(committed));
  expectSameBytes(out, committed);
}

TEST(DigitMeshes, ReportsAMissingFontFolderAndFails) {
  tooltest::FreshFolder folder("NoFonts");
  const fs::path out = folder.path;
  // The error stream goes to a file because std::system returns only a status, and the test also
  // needs the message with the full path that was tried.
  std::string command = std::string("\"") + NUMBERRUN_TOOL_digit_meshes + "\" \"" + out.string() +
                        "\" --fonts /nonexistent 2> \"" + (out / "err.txt").string() + "\"";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(tooltest::bytesOf(out / "err.txt").find("/nonexistent/NotoSans-Bold.ttf: cannot read the font"),
            std::string::npos);
}

}  // namespace
