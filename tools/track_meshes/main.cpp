// track_meshes OUT_DIR: the low-poly track pieces as OUT_DIR/<name>.glb, listed with their
// bounds in OUT_DIR/meshes.json (group "track").
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/cli/command_line.h"
#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/pieces/track_pieces.h"

int main(int argc, char** argv) {
  std::string outDir;
  CLI::App app{"track_meshes: writes the track pieces' meshes and their index"};
  app.add_option("out_dir", outDir, "folder to write the files into")->required();
  if (auto done = platform::parseCommandLine(app, argc, argv)) return *done;
  try {
    std::filesystem::create_directories(outDir);
    // Entries are gathered here and handed over once after the loop, so an exception while writing
    // a piece skips the index update.
    std::vector<tools::MeshIndexEntry> entries;
    for (const auto& piece : tools::trackPieces()) {
      // The piece's name serves as mesh name, file name and index entry, so two pieces sharing a
      // name would write to the same file.
      tools::writeGlb(piece.mesh, piece.name, outDir + "/" + piece.name + ".glb");
      tools::Box box = tools::boundsOf(piece.mesh);
      entries.push_back({piece.name, "track", "", box});
      std::printf("%-14s %5zu triangles\n", piece.name.c_str(), piece.mesh.triangleCount());
    }
    // Runs last, so the entries passed on belong to pieces whose write calls have all returned
    // without throwing.
    tools::updateMeshIndex(outDir, "track", entries);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "track_meshes: %s\n", e.what());
    return 1;
  }
  return 0;
}
