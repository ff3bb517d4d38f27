// The window's --level: a level that does not load is told as numberrun-sim tells it, and what
// choosing the level writes to the console reaches the window's console.
#include "app/desktop/desktop_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

struct Console {
  std::vector<std::string> reports, lines;
  // What was said about the level (a machine without sound says so too).
  std::vector<std::string> aboutLevel() const {
    std::vector<std::string> out;
    for (const auto& r : reports)
      if (r.rfind("--level ", 0) == 0) out.push_back(r);
    return out;
  }
};

std::unique_ptr<desktop::DesktopSession> session(const std::string& level, Console& c, const std::string& store) {
  desktop::DesktopOptions options;
  options.storePath = store;
  options.level = level;
  return std::make_unique<desktop::DesktopSession>(
      options, [&c](const std::string& m) { c.reports.push_back(m); }, [] { return 0.0; },
      [&c](const engine::LogLine& l) { c.lines.push_back(l.text); });
}

TEST(DesktopSession, LevelFileProblemsAreToldFromTheStart) {
  test::TempDir dir;
  const std::string broken = dir.path + "/Broken.json", deep = dir.path + "/Deep.json";
  std::ofstream(broken) << R"({"template": "Levle", "name": "B"})";
  std::ofstream(deep) << R"({"template": "Level", "name": "D", "comment": )" << std::string(200, '[')
                      << std::string(200, ']') << "}";

  Console c;
  auto s = session(broken, c, dir.path + "/a.db");
  EXPECT_EQ(
      c.aboutLevel(),
      (std::vector<std::string>{"--level " + broken + ": " + broken +
                                ": template \"Levle\": cannot read prefabs/Levle.json; playing the stored level"}));

  Console d;
  auto t = session(deep, d, dir.path + "/b.db");
  EXPECT_TRUE(d.aboutLevel().empty()) << d.aboutLevel().front();
  EXPECT_NE(std::find(d.lines.begin(), d.lines.end(), deep + ": values nested deeper than 128 levels are left out"),
            d.lines.end())
      << testing::PrintToString(d.lines);
}

}  // namespace
