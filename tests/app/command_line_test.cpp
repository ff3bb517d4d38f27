// Every program answers its command line by one exit-code rule: 0 done, 1 the check or run
// failed, 2 bad usage or a bad input file, 3 the machine lacks something; --version and --help
// exit 0.
#include <gtest/gtest.h>

#include <string>

#include "app/build_info.h"
#include "tests/support/sim_command.h"

namespace {

struct CommandCase {
  const char* name;
  bool window;       // the case runs the window program (not built without GLFW)
  std::string args;  // after the program
  int code;
  const char* says;  // a piece of what it prints, or empty
};

std::string program(bool window) {
  return std::string("\"") + (window ? NUMBERRUN_DESKTOP_BINARY : NUMBERRUN_SIM_BINARY) + "\"";
}

const std::string kData = NUMBERRUN_TEST_DATA;

const CommandCase kCases[] = {
    {"sim version", false, "--version", 0, build_info::version()},
    {"sim help", false, "--help", 0, "scenario"},
    {"sim unknown flag", false, "play --no-such-flag", 2, "no-such-flag"},
    {"sim no command", false, "", 2, ""},
    {"sim unreadable scenario", false, "scenario /nonexistent/run.json", 2, "/nonexistent/run.json"},
    {"sim broken level checked", false, "check " + kData + "/levels/track_broken.json", 1, "track_broken.json"},
    {"sim clean level checked", false, "check " + kData + "/levels/bot_two_gates.json", 0, ""},
    {"window version", true, "--version", 0, build_info::version()},
    {"window help", true, "--help", 0, "--screenshot"},
    {"window unknown flag", true, "--no-such-flag", 2, "no-such-flag"},
    {"window bad size", true, "--size 12 --screenshot /dev/null --at 0", 2, "--size 12"},
    {"window missing scenario", true, "--scenario /nonexistent/run.json", 2, "/nonexistent/run.json"},
    // Without a display there is no window to open: the machine's lack, not the player's mistake.
    {"window without display", true, "--screenshot /dev/null --at 0", 3, ""},
};

TEST(CommandLine, EveryProgramFollowsTheExitCodeRule) {
  for (const CommandCase& c : kCases) {
    if (c.window && std::string(NUMBERRUN_DESKTOP_BINARY).empty()) continue;
    const std::string env = c.window ? "env -u DISPLAY -u WAYLAND_DISPLAY " : "";
    test::Result r = test::runCommand(env + program(c.window) + " " + c.args);
    EXPECT_EQ(r.code, c.code) << c.name << ":\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << ": \"" << c.says << "\" not in:\n" << r.out;
  }
}

}  // namespace
