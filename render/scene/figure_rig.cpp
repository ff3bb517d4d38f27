/*
 * Turns the text of the mesh index into figure rigs and looks them up by mesh name. The first find
 * call reads and parses the index; later calls only search the stored map. parse works in two
 * passes, first gathering the boxes of well-formed entries, then matching names with their
 * suffixed parts, so the order of entries does not matter.
 */
#include "render/scene/figure_rig.h"

#include <nlohmann/json.hpp>

namespace render {

namespace {

struct RoleName {
  const char* suffix;
  FigureRole role;
};

const RoleName kRoles[] = {{"_head", FigureRole::Head},     {"_body", FigureRole::Body},
                           {"_arm_l", FigureRole::ArmLeft}, {"_arm_r", FigureRole::ArmRight},
                           {"_leg_l", FigureRole::LegLeft}, {"_leg_r", FigureRole::LegRight}};

// Can leave out partly written when a later number is bad; parse then drops the whole box.
bool readCorner(const nlohmann::json& j, engine::Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (size_t k = 0; k < 3; ++k) {
    if (!j[k].is_number()) return false;
    out[static_cast<int>(k)] = j[k].get<float>();
  }
  return true;
}

}  // namespace

FigureRigs::FigureRigs(ContentReader read, std::function<void(const std::string&)> report)
    : read_(std::move(read)), report_(std::move(report)) {}

std::map<std::string, FigureRig> FigureRigs::parse(const std::string& indexText, std::string& error) {
  std::map<std::string, FigureRig> rigs;
  nlohmann::json doc = nlohmann::json::parse(indexText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("meshes") || !doc["meshes"].is_array()) {
    error = "not a mesh index";
    return rigs;
  }
  std::map<std::string, FigureBox> boxes;
  for (const auto& e : doc["meshes"]) {
    FigureBox b;
    if (e.is_object() && e.contains("name") && e["name"].is_string() && e.contains("min") && e.contains("max") &&
        readCorner(e["min"], b.min) && readCorner(e["max"], b.max))
      boxes[e["name"].get<std::string>()] = b;
  }
  for (const auto& [name, box] : boxes) {
    FigureRig rig{box, {}};
    for (const RoleName& r : kRoles) {
      auto part = boxes.find(name + r.suffix);
      // One missing part rules the figure out. Part names are tried as well: "runner_head" stops
      // here unless "runner_head_head" is listed.
      if (part == boxes.end()) break;
      rig.parts.push_back({part->first, r.role, part->second});
    }
    if (rig.parts.size() == std::size(kRoles)) rigs.emplace(name, std::move(rig));
  }
  return rigs;
}

const FigureRig* FigureRigs::find(const std::string& mesh) {
  if (!loaded_) {
    // Set before the read, so a missing or bad index is not tried again on every lookup.
    loaded_ = true;
    std::optional<std::string> text = read_ ? read_("meshes/meshes.json") : std::nullopt;
    std::string error;
    if (text) rigs_ = parse(*text, error);
    if (text && !error.empty() && report_) report_("meshes/meshes.json: " + error + "; crowd figures stand still");
  }
  // The pointer stays good while this object lives, as rigs_ does not change after the first call.
  auto it = rigs_.find(mesh);
  return it == rigs_.end() ? nullptr : &it->second;
}

}  // namespace render
