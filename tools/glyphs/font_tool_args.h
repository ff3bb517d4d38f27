#pragma once
// The command line of a generator that reads the Noto fonts: OUT_DIR [--fonts DIR], and --help.
#include <optional>
#include <string>

#include "platform/cli/command_line.h"
#include "tools/glyphs/digit_styles.h"

namespace tools {

struct FontToolArgs {
  std::string outDir;
  std::string fontFolder = defaultFontFolder();
};

// Reads the arguments into args. Returns the code to exit with when the tool is done already
// (--help: 0; a refused command line: 2, after saying why), or nothing to go on.
inline std::optional<int> parseFontToolArgs(int argc, char** argv, const std::string& about, FontToolArgs& args) {
  CLI::App app{about};
  app.add_option("out_dir", args.outDir, "folder to write the files into")->required();
  app.add_option("--fonts", args.fontFolder, "folder holding the Noto fonts")->capture_default_str();
  return platform::parseCommandLine(app, argc, argv);
}

}  // namespace tools
