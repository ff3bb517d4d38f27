// The programs find their content wherever they are: in a "content" folder beside them, or where
// `cmake --install` put it (PREFIX/share/numberrun beside PREFIX/bin), else the checkout's.
#include "app/build_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/sim_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A level only the copied content holds, so a run that finds it read that content, not the checkout's.
void addMarkerLevel(const fs::path& content) {
  fs::copy_file(fs::path(NUMBERRUN_TEST_DATA) / "levels" / "bot_two_gates.json", content / "levels" / "only_here.json");
}

// Runs the program from another folder with a scenario that plays the marker level.
test::Result playMarker(const fs::path& sim, const fs::path& folder) {
  std::ofstream(folder / "run.json") << R"({"level": "only_here", "until": {"seconds": 0.5}})";
  return test::runCommand("cd / && \"" + sim.string() + "\" scenario \"" + (folder / "run.json").string() + "\"");
}

TEST(ContentLookup, AContentFolderBesideTheProgramIsRead) {
  test::TempDir dir("numberrun_beside");
  const fs::path root = dir.path;
  fs::copy_file(NUMBERRUN_SIM_BINARY, root / "numberrun-sim");
  fs::copy(build_info::checkoutContentDir(), root / "content", fs::copy_options::recursive);
  addMarkerLevel(root / "content");
  test::Result r = playMarker(root / "numberrun-sim", root);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"outcome\""), std::string::npos) << r.out;
}

TEST(ContentLookup, TheCheckoutsContentDoesNotHoldTheMarker) {
  // The same run with the program where the build left it reads the checkout: no such level.
  test::TempDir dir("numberrun_checkout");
  test::Result r = playMarker(NUMBERRUN_SIM_BINARY, dir.path);
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("only_here"), std::string::npos) << r.out;
}

TEST(Install, PutsTheProgramsInBinAndTheContentInShareAndTheyRunFromAnyFolder) {
  test::TempDir dir("numberrun_install");
  const fs::path prefix = dir.path;
  test::Result installed = test::runCommand(std::string("\"") + build_paths::cmakeCommand() + "\" --install \"" +
                                            build_paths::buildDir() + "\" --prefix \"" + prefix.string() + "\"");
  ASSERT_EQ(installed.code, 0) << installed.out;
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "numberrun-sim"));
  if (!std::string(NUMBERRUN_DESKTOP_BINARY).empty()) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "numberrun"));
  }
  EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "numberrun" / "build.json"));
  addMarkerLevel(prefix / "share" / "numberrun");
  test::Result r = playMarker(prefix / "bin" / "numberrun-sim", prefix);
  EXPECT_EQ(r.code, 0) << r.out;
  test::Result version = test::runCommand("\"" + (prefix / "bin" / "numberrun-sim").string() + "\" --version");
  EXPECT_EQ(version.out, std::string(build_info::version()) + "\n");
}

}  // namespace
