// The one exit-code rule of every program of the project: the game, numberrun-sim and the
// asset tools (README.md, "Exit codes").
#pragma once

namespace platform {

enum ExitCode : int {
  kExitSuccess = 0,
  kExitFailed = 1,       // the check or run failed: a level not completed, a test failed
  kExitBadInput = 2,     // a refused command line, or an input file that cannot be used
  kExitEnvironment = 3,  // the machine lacks something: no display, no GL context
};

}  // namespace platform
