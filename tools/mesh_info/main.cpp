// mesh_info FILE.glb...: prints each mesh's local bounds in the form templates use,
//   {"mesh": "digit_3", "localBounds": {"center": [x, y, z], "size": [x, y, z]}}
// mesh_info --png OUT.png [--iso] FILE.glb...: draws the meshes side by side into a PNG (from
// the front, or from above at an angle with --iso) to look at them without the game.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/cli/command_line.h"
#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/common/preview.h"

int main(int argc, char** argv) {
  std::string png;
  bool iso = false;
  std::vector<std::string> files;
  CLI::App app{"mesh_info: prints each mesh's local bounds as templates write them, or draws the meshes into a PNG"};
  app.add_option("files", files, "glTF binary files (.glb)")->required()->check(CLI::ExistingFile);
  auto* pngOption = app.add_option("--png", png, "draw the meshes side by side into this PNG instead");
  app.add_flag("--iso", iso, "with --png: from above at an angle instead of from the front")->needs(pngOption);
  if (auto done = platform::parseCommandLine(app, argc, argv)) return *done;
  const tools::View view = iso ? tools::View::Iso : tools::View::Front;
  try {
    std::vector<tools::Mesh> meshes;
    for (const auto& f : files) {
      meshes.push_back(tools::readGlb(f));
      if (!png.empty()) continue;
      tools::Box box = tools::boundsOf(meshes.back());
      auto vec = [](const tools::Vec3& v) {
        return nlohmann::ordered_json::array(
            {tools::indexRound(v[0]), tools::indexRound(v[1]), tools::indexRound(v[2])});
      };
      nlohmann::ordered_json line{{"mesh", std::filesystem::path(f).stem().string()},
                                  {"localBounds", {{"center", vec(box.center())}, {"size", vec(box.size())}}}};
      std::printf("%s\n", line.dump().c_str());
    }
    if (!png.empty()) tools::writePng(tools::renderGrid(meshes, view, 160, 10), png);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mesh_info: %s\n", e.what());
    return 1;
  }
  return 0;
}
