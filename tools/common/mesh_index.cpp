/*
 * Reads and rewrites the JSON list of meshes. An update loads the whole index, drops the entries
 * of one group, adds the new ones, sorts and writes everything back. Names should be unique across
 * groups, since the .glb file name is made from the name alone.
 */
#include "tools/common/mesh_index.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tools {
namespace {

using nlohmann::ordered_json;

ordered_json vec(const Vec3& v) { return ordered_json::array({indexRound(v[0]), indexRound(v[1]), indexRound(v[2])}); }

Vec3 readVec(const ordered_json& j) {
  return {float(j.at(0).get<double>()), float(j.at(1).get<double>()), float(j.at(2).get<double>())};
}

}  // namespace

double indexRound(double v) {
  double r = std::round(v * 10000.0) / 10000.0;
  // For example -0.00003 rounds to -0.0, which compares equal to 0 and is replaced by plain 0.0.
  return r == 0 ? 0.0 : r;  // no "-0.0" in the file
}

std::vector<MeshIndexEntry> readMeshIndex(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read");
  ordered_json doc;
  // Syntax errors, missing keys and wrong types all end in the one handler, which adds the path.
  try {
    doc = ordered_json::parse(in);
    std::vector<MeshIndexEntry> out;
    for (const auto& e : doc.at("meshes")) {
      MeshIndexEntry entry{e.at("name").get<std::string>(),
                           e.at("group").get<std::string>(),
                           e.value("style", std::string()),
                           {readVec(e.at("min")), readVec(e.at("max"))}};
      out.push_back(entry);
    }
    return out;
  } catch (const nlohmann::json::exception& err) {
    throw std::runtime_error(path + ": " + err.what());
  }
}

void updateMeshIndex(const std::string& folder, const std::string& group, const std::vector<MeshIndexEntry>& entries) {
  std::string path = folder + "/meshes.json";
  std::vector<MeshIndexEntry> all;
  // A missing index counts as empty, but an unreadable one throws here, before anything is
  // overwritten.
  if (std::filesystem::exists(path))
    for (auto& e : readMeshIndex(path))
      if (e.group != group) all.push_back(e);
  all.insert(all.end(), entries.begin(), entries.end());
  std::sort(all.begin(), all.end(), [](const MeshIndexEntry& a, const MeshIndexEntry& b) { return a.name < b.name; });

  ordered_json list = ordered_json::array();
  for (const auto& e : all) {
    ordered_json j;
    j["name"] = e.name;
    j["file"] = e.name + ".glb";
    j["group"] = e.group;
    if (!e.style.empty()) j["style"] = e.style;
    j["min"] = vec(e.bounds.min);
    j["max"] = vec(e.bounds.max);
    list.push_back(j);
  }
  // Opening truncates the file, so the entries to keep must have been read by now.
  std::ofstream out(path, std::ios::binary);
  out << ordered_json{{"meshes", list}}.dump(1) << "\n";
  if (!out) throw std::runtime_error(path + ": cannot write");
}

}  // namespace tools
