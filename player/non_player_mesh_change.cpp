/*
 * Lets a digit on a track object follow the player's numeral style. On enabling, the object adds
 * itself to the level manager's list, through which it can be reached when the style changes. Each
 * style operation then copies one digit's mesh from the player's Number.
 */
#include "player/non_player_mesh_change.h"

#include <string>

#include "engine/mesh/mesh_filter.h"
#include "game/level/level_manager.h"
#include "player/number.h"

namespace player {

void NonPlayerMeshChange::onEnable() {
  // The level manager must be registered before this runs; otherwise the object stays off the
  // list.
  if (auto* level = game::LevelManager::Instance(world()).get())
    level->AllNOnPlayerMesh.push_back(engine::Ref<engine::GameObject>(&gameObject()));
  else
    world().log().warning("NonPlayerMeshChange: " + name() + " finds no level manager to follow the numeral style");
}

void NonPlayerMeshChange::ChangeMeshEnglish() { takeDigit(Style::English); }
void NonPlayerMeshChange::ChangeMeshArabic() { takeDigit(Style::Arabic); }
void NonPlayerMeshChange::ChangeMeshHindi() { takeDigit(Style::Hindi); }

void NonPlayerMeshChange::takeDigit(Style style) {
  auto* number = Number::Instance(world()).get();
  if (!number) return;
  const auto& set = style == Style::English  ? number->OrignalMesh
                    : style == Style::Arabic ? number->ArabicNumber
                                             : number->HindiNumber;
  // A set of ten meshes accepts 0 to 9; for 10, or with an empty set, the old mesh stays.
  if (DigitId < 0 || DigitId >= static_cast<int>(set.size())) {
    world().log().warning("NonPlayerMeshChange: " + name() + " shows digit " + std::to_string(DigitId) +
                          ", which the numeral style does not have");
    return;
  }
  if (auto* filter = gameObject().getComponent<engine::MeshFilter>()) {
    filter->mesh = set[DigitId].mesh;
    // The bounds belong to the mesh, so both change together.
    filter->localBounds = set[DigitId].localBounds;
  }
}

void NonPlayerMeshChange::reflect(engine::TypeBuilder<NonPlayerMeshChange>& b) {
  b.field("DigitId", &NonPlayerMeshChange::DigitId)
      .op("ChangeMeshEnglish", &NonPlayerMeshChange::ChangeMeshEnglish)
      .op("ChangeMeshArabic", &NonPlayerMeshChange::ChangeMeshArabic)
      .op("ChangeMeshHindi", &NonPlayerMeshChange::ChangeMeshHindi);
}

}  // namespace player
