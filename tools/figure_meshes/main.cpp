// figure_meshes OUT_DIR: the crowds' figures as OUT_DIR/<name>.glb (the whole figure) and
// OUT_DIR/<name>_<part>.glb (each part that moves by itself), listed with their bounds in
// OUT_DIR/meshes.json (group "figures"). The parts keep the whole figure's coordinates in the
// index, so a renderer can put them back together and turn each about its joint.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/cli/command_line.h"
#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/pieces/figures.h"

namespace {

void write(const tools::Mesh& mesh, const std::string& name, const std::string& outDir,
           std::vector<tools::MeshIndexEntry>& entries) {
  tools::writeGlb(mesh, name, outDir + "/" + name + ".glb");
  entries.push_back({name, "figures", "", tools::boundsOf(mesh)});
  std::printf("%-20s %5zu triangles\n", name.c_str(), mesh.triangleCount());
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  CLI::App app{"figure_meshes: writes the crowd figures' part meshes and their index"};
  app.add_option("out_dir", outDir, "folder to write the files into")->required();
  if (auto done = platform::parseCommandLine(app, argc, argv)) return *done;
  try {
    std::filesystem::create_directories(outDir);
    std::vector<tools::MeshIndexEntry> entries;
    for (const auto& figure : tools::figures()) {
      write(figure.whole(), figure.name, outDir, entries);
      for (const auto& part : figure.parts) write(part.mesh, figure.name + "_" + part.role, outDir, entries);
    }
    tools::updateMeshIndex(outDir, "figures", entries);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "figure_meshes: %s\n", e.what());
    return 1;
  }
  return 0;
}
