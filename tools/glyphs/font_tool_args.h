#pragma once
// The command line of a generator that reads the Noto fonts: OUT_DIR [--fonts DIR].
#include <cstdio>
#include <optional>
#include <string>

#include "tools/glyphs/digit_styles.h"

namespace tools {

struct FontToolArgs {
  std::string outDir;
  std::string fontFolder = defaultFontFolder();
};

// The arguments, or nothing after printing the usage line.
inline std::optional<FontToolArgs> parseFontToolArgs(int argc, char** argv, const char* tool) {
  FontToolArgs args;
  bool ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    std::string arg = argv[i];
    if (arg == "--fonts" && i + 1 < argc)
      args.fontFolder = argv[++i];
    else if (args.outDir.empty() && !arg.empty() && arg[0] != '-')
      args.outDir = arg;
    else
      ok = false;
  }
  if (ok && !args.outDir.empty()) return args;
  std::fprintf(stderr, "usage: %s OUT_DIR [--fonts DIR]\n", tool);
  return std::nullopt;
}

}  // namespace tools
