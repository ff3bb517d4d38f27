/*
 * Gives a digit figure its mesh from one of the player number's three digit sets. Enabling puts
 * the object on the level manager's list, and the three style methods all end in takeMeshFrom. The
 * sets are read from Number::Instance at each call, so the figure itself stores only its DigitId.
 */
#include "player/numeral_figure.h"

#include "engine/mesh/mesh_filter.h"
#include "game/level/level_manager.h"
#include "player/number.h"

namespace player {

void NonPlayerMeshChange::onEnable() {
  if (game::LevelManager* level = game::LevelManager::Instance.get())
    level->AllNOnPlayerMesh.emplace_back(&gameObject());
  else
    world().log().warning("NonPlayerMeshChange on \"" + gameObject().path() +
                          "\": no level manager to join; the figure keeps its mesh when the numeral style changes");
}

void NonPlayerMeshChange::ChangeMeshEnglish() { takeMeshFrom(0); }
void NonPlayerMeshChange::ChangeMeshArabic() { takeMeshFrom(1); }
void NonPlayerMeshChange::ChangeMeshHindi() { takeMeshFrom(2); }

void NonPlayerMeshChange::takeMeshFrom(int style) {
  Number* number = Number::Instance.get();
  auto* filter = gameObject().getComponent<engine::MeshFilter>();
  // With no player number or no mesh filter the call returns silently and the old mesh stays.
  if (!number || !filter) return;
  const std::vector<DigitMesh>& set = style == 0 ? number->OrignalMesh : style == 1 ? number->ArabicNumber : number->HindiNumber;
  // In a set of ten, 9 is the last valid id; an empty set rejects every id.
  if (DigitId < 0 || static_cast<size_t>(DigitId) >= set.size()) {
    world().log().warning("NonPlayerMeshChange on \"" + gameObject().path() + "\": DigitId " + std::to_string(DigitId) +
                          " has no mesh in a set of " + std::to_string(set.size()) + "; the figure keeps its mesh");
    return;
  }
  // Mesh and bounds are replaced together, since bounds left from the old digit would not fit the
  // new shape.
  filter->mesh = set[static_cast<size_t>(DigitId)].mesh;
  filter->localBounds = set[static_cast<size_t>(DigitId)].localBounds;
}

void NonPlayerMeshChange::reflect(engine::TypeBuilder<NonPlayerMeshChange>& b) {
  b.field("DigitId", &NonPlayerMeshChange::DigitId)
      .op("ChangeMeshEnglish", &NonPlayerMeshChange::ChangeMeshEnglish)
      .op("ChangeMeshArabic", &NonPlayerMeshChange::ChangeMeshArabic)
      .op("ChangeMeshHindi", &NonPlayerMeshChange::ChangeMeshHindi);
}

}  // namespace player
