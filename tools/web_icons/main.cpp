// web_icons OUT_DIR --meshes DIR: the browser game's home-screen icons (icon-192.png and
// icon-512.png, named by web/manifest.webmanifest), our own digit 1 drawn from the front.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cli/command_line.h"
#include "tools/common/glb.h"
#include "tools/common/preview.h"

int main(int argc, char** argv) {
  std::string outDir, meshes;
  CLI::App app{"web_icons: draws the browser game's home-screen icons from the digit meshes"};
  app.add_option("out_dir", outDir, "folder to write icon-192.png and icon-512.png into")->required();
  app.add_option("--meshes", meshes, "the digit meshes' folder (content/meshes)")
      ->required()
      ->check(CLI::ExistingDirectory);
  // The check on the meshes folder runs during parsing, so a missing folder ends the program here,
  // before anything is read or drawn.
  if (auto done = platform::parseCommandLine(app, argc, argv)) return *done;
  try {
    // The digit is read once and shared by both sizes; it sits in a one-element list because the
    // renderer takes a list of meshes.
    const std::vector<tools::Mesh> digit{tools::readGlb(meshes + "/digit_1.glb")};
    // Each icon is rendered at its own size, not scaled from the other; if 512 fails, icon-192.png
    // has already been written.
    for (int size : {192, 512})
      tools::writePng(tools::renderGrid(digit, tools::View::Front, size, 1),
                      outDir + "/icon-" + std::to_string(size) + ".png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "web_icons: %s\n", e.what());
    return platform::kExitFailed;
  }
  return platform::kExitSuccess;
}
