// mesh_info FILE.glb...: prints each mesh's local bounds in the form templates use,
//   {"mesh": "digit_3", "localBounds": {"center": [x, y, z], "size": [x, y, z]}}
// mesh_info --png OUT.png [--iso] FILE.glb...: draws the meshes side by side into a PNG (from
// the front, or from above at an angle with --iso) to look at them without the game.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/common/preview.h"

int main(int argc, char** argv) {
  std::string png;
  tools::View view = tools::View::Front;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--png" && i + 1 < argc)
      png = argv[++i];
    else if (arg == "--iso")
      view = tools::View::Iso;
    else
      files.push_back(arg);
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: mesh_info [--png OUT.png [--iso]] FILE.glb...\n");
    return 2;
  }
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
