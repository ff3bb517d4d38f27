// The numeral styles on the player's number: the templates, the level's digit figures and the
// gates' labels change together.
#include "engine/by_name.h"
#include "game/level/level_manager.h"
#include "player/non_player_mesh_change.h"
#include "player/number.h"
#include "player/numeral_label.h"
#include "player/numeral_style.h"

namespace player {

const std::vector<DigitMesh>& Number::meshesOf(NumeralStyle style) const {
  switch (style) {
    case NumeralStyle::Arabic:
      return ArabicNumber;
    case NumeralStyle::Hindi:
      return HindiNumber;
    case NumeralStyle::Modern:
      break;
  }
  return OrignalMesh;
}

void Number::ChangeModernNumber(int index) {
  const NumeralStyle style = numeralStyleOf(index);
  applyDigitSet(meshesOf(style), OrignalMaterial, nullptr);
  game::LevelManager* level = game::LevelManager::Instance(world()).get();
  if (style != NumeralStyle::Arabic)
    world().log().info("AssignNonPlayer" + std::to_string(level ? level->AllNOnPlayerMesh.size() : 0));
  styleLevelFigures(style);
  // Every gate of the level, so labels already passed and those ahead agree.
  if (level)
    for (auto& gate : level->gateControllers)
      if (gate) engine::callOnObject(*gate, "ChangeModernNum");
  // And every other number on the track: loose numbers, multipliers, finish blocks, steps.
  for (NumeralLabel* label : world().findObjectsOfType<NumeralLabel>()) label->ChangeModernNum();
  AddNum(number);
}

void Number::SetMeshes() { styleLevelFigures(storedNumeralStyle(store())); }

void Number::styleLevelFigures(NumeralStyle style) {
  game::LevelManager* level = game::LevelManager::Instance(world()).get();
  if (!level) return;
  // A copy: a figure's change must not disturb the walk if it re-registers.
  const std::vector<engine::Ref<engine::GameObject>> figures = level->AllNOnPlayerMesh;
  for (const auto& f : figures) {
    auto* figure = f ? f->getComponent<player::NonPlayerMeshChange>() : nullptr;
    if (!figure) continue;
    switch (style) {
      case NumeralStyle::Modern:
        figure->ChangeMeshEnglish();
        break;
      case NumeralStyle::Arabic:
        figure->ChangeMeshArabic();
        break;
      case NumeralStyle::Hindi:
        figure->ChangeMeshHindi();
        break;
    }
  }
}

}  // namespace player
