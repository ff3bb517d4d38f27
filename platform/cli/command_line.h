// The programs' command-line reading (CLI11), with the exit codes of platform/cli/exit_codes.h.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "platform/cli/exit_codes.h"

namespace platform {

// Reads the command line. Returns the code to exit with when the program is done already
// (--help and --version print and exit 0; a refused command line prints why and exits 2), or
// nothing to go on.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? kExitSuccess : kExitBadInput;
  }
  return std::nullopt;
}

}  // namespace platform
