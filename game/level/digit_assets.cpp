/*
 * Converts digit meshes and materials to and from JSON. Saving writes every field as an object,
 * while loading also takes a short form that sets a single field. Fields the data does not mention
 * keep the value the target already had, and an unknown key throws FieldError, so a misspelt one
 * is not silently ignored.
 */
#include "game/level/digit_assets.h"

namespace engine {

nlohmann::json Codec<game::DigitMesh>::save(const game::DigitMesh& m) {
  return {{"mesh", m.mesh}, {"localBounds", Codec<Bounds>::save(m.localBounds)}};
}

void Codec<game::DigitMesh>::load(game::DigitMesh& m, const nlohmann::json& j, LoadContext& ctx) {
  // Only the mesh name changes here: a fresh DigitMesh keeps its unit box, a reused one its
  // earlier box.
  if (j.is_string()) {
    m.mesh = j.get<std::string>();
    return;
  }
  if (!j.is_object()) throw FieldError("expected a mesh as {\"mesh\": name, \"localBounds\": box}, got " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "mesh")
      Codec<std::string>::load(m.mesh, it.value(), ctx);
    else if (it.key() == "localBounds")
      Codec<Bounds>::load(m.localBounds, it.value(), ctx);
    else
      throw FieldError("unknown part \"" + it.key() + "\" of a mesh");
  }
}

nlohmann::json Codec<game::Material>::save(const game::Material& m) {
  return {{"name", m.name},
          {"color", Codec<Color>::save(m.color)},
          {"secondColor", Codec<Color>::save(m.secondColor)},
          {"pattern", m.pattern},
          {"patternScale", m.patternScale},
          {"gloss", m.gloss}};
}

void Codec<game::Material>::load(game::Material& m, const nlohmann::json& j, LoadContext& ctx) {
  // Both short forms go to the colour codec; pattern, gloss and the other fields stay as they
  // were.
  if (j.is_string() || j.is_array()) {
    Codec<Color>::load(m.color, j, ctx);
    return;
  }
  if (!j.is_object()) throw FieldError("expected a material as {\"name\": text, \"color\": colour}, got " + j.dump());
  // Keys are visited in sorted order and applied one by one, so a throw can leave the material
  // partly loaded: {"color": "#ff0000", "shine": 1} sets the colour before "shine" throws.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "name")
      Codec<std::string>::load(m.name, it.value(), ctx);
    else if (it.key() == "color")
      Codec<Color>::load(m.color, it.value(), ctx);
    else if (it.key() == "secondColor")
      Codec<Color>::load(m.secondColor, it.value(), ctx);
    else if (it.key() == "pattern")
      Codec<std::string>::load(m.pattern, it.value(), ctx);
    else if (it.key() == "patternScale")
      Codec<float>::load(m.patternScale, it.value(), ctx);
    else if (it.key() == "gloss")
      Codec<float>::load(m.gloss, it.value(), ctx);
    else
      throw FieldError("unknown part \"" + it.key() + "\" of a material");
  }
}

}  // namespace engine
