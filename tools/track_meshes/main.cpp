// track_meshes OUT_DIR: the low-poly track pieces as OUT_DIR/<name>.glb, listed with their
// bounds in OUT_DIR/meshes.json (group "track").
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/pieces/track_pieces.h"

// Writes one GLB per piece while gathering the index rows. Wrong usage exits with 2, an exception
// with 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: track_meshes OUT_DIR\n");
    return 2;
  }
  std::string outDir = argv[1];
  try {
    std::filesystem::create_directories(outDir);
    std::vector<tools::MeshIndexEntry> entries;
    for (const auto& piece : tools::trackPieces()) {
      tools::writeGlb(piece.mesh, piece.name, outDir + "/" + piece.name + ".glb");
      // Bounds come from the same mesh that was just written, so the index row describes that GLB.
      tools::Box box = tools::boundsOf(piece.mesh);
      entries.push_back({piece.name, "track", "", box});
      std::printf("%-14s %5zu triangles\n", piece.name.c_str(), piece.mesh.triangleCount());
    }
    // The index is updated once, after the loop, so an exception while writing a piece leaves it
    // untouched.
    tools::updateMeshIndex(outDir, "track", entries);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "track_meshes: %s\n", e.what());
    return 1;
  }
  return 0;
}
