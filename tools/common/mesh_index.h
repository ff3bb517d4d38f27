// content/meshes/meshes.json: every generated mesh with its file and bounds, so game data and
// tests can compare against the real geometry. Each generator owns the entries of its group and
// keeps the others, so the generators can run in any order into one folder.
#pragma once
#include <string>
#include <vector>

#include "tools/common/mesh.h"

namespace tools {

struct MeshIndexEntry {
  std::string name;
  std::string group;  // the generator that wrote it: "digits", "track"
  std::string style;  // digits only: "latin", "arabic", "hindi"
  Box bounds;
};

// Replaces the entries of `group` in FOLDER/meshes.json by `entries` (sorted by name) and
// writes it back. Throws std::runtime_error when the existing index is not readable.
void updateMeshIndex(const std::string& folder, const std::string& group, const std::vector<MeshIndexEntry>& entries);

std::vector<MeshIndexEntry> readMeshIndex(const std::string& path);

// Coordinates as stored: rounded to 1/10000, enough for spacing and readable in a diff.
double indexRound(double v);

}  // namespace tools
