// Skins on the digit templates.
#include "engine/by_name.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/outline.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "player/html_colour.h"
#include "player/number.h"
#include "player/numeral_style.h"

namespace player {

namespace k = game::keys;

namespace {

// The meshes and material are pointers to members, so one constant table serves any Number;
// SkinController resolves them on its own object with this->*. The fallback colour is used when
// outlineText cannot be parsed.
struct SkinRow {
  std::vector<DigitMesh> Number::*meshes;
  Material Number::*material;
  const char* outlineText;
  engine::Color fallback;
};

// Skins 1 to 8 in order; each applies while its selection key and its unlock key are 1.
const SkinRow kSkins[8] = {
    {&Number::FlagMesh, &Number::FlagMaterial, "939393", {0.5f, 0.5f, 0.5f, 1}},
    {&Number::RainbowMesh, &Number::RainbowMaterial, "939393", {1, 1, 1, 1}},
    {&Number::GreenMesh, &Number::GreenMaterial, "939393", {1, 1, 1, 1}},
    {&Number::BlueMesh, &Number::BlueMaterial, "FF7600", {0, 1, 0, 1}},
    {&Number::WaterMelon, &Number::WatermelonMaterial, "939393", {1, 1, 1, 1}},
    {&Number::YellowMesh, &Number::YellowMaterial, "939393", {1, 1, 1, 1}},
    {&Number::PurpleMesh, &Number::PurpleMaterial, "939393", {1, 1, 1, 1}},
    {&Number::GreenHeartSkinMesh, &Number::LastSkinMaterial, "939393", {1, 1, 1, 1}},
};
const SkinRow kDefaultSkin{&Number::OrignalMesh, &Number::OrignalMaterial, "939393", {1, 1, 1, 1}};

}  // namespace

// Changes digitPrefabs, not the figures already in the row; a caller that wants the row to follow
// calls AddNum next. A null outline leaves the outline colours alone.
void Number::applyDigitSet(const std::vector<DigitMesh>& meshes, const Material& material,
                           const engine::Color* outline) {
  for (size_t i = 0; i < digitPrefabs.size() && i < 10; ++i) {
    engine::GameObject* tmpl = digitPrefabs[i].get();
    if (!tmpl) continue;
    // A short mesh set is allowed: a digit beyond its end keeps its mesh but still takes the new
    // material.
    if (i < meshes.size())
      if (auto* filter = tmpl->getComponent<engine::MeshFilter>()) {
        filter->mesh = meshes[i].mesh;
        // The bounds must travel with the mesh, because AddSpacing measures digit widths from
        // them.
        filter->localBounds = meshes[i].localBounds;
      }
    if (auto* renderer = tmpl->getComponent<engine::MeshRenderer>()) {
      renderer->color = material.color;
      renderer->secondColor = material.secondColor;
      renderer->pattern = material.pattern;
      renderer->patternScale = material.patternScale;
      renderer->gloss = material.gloss;
    }
    if (outline)
      if (auto* o = tmpl->getComponent<engine::Outline>()) o->OutlineColor = *outline;
  }
  if (meshes.size() < 10 && !digitPrefabs.empty())
    world().log().warning("Number: a digit mesh set has " + std::to_string(meshes.size()) +
                          " meshes; the templates without one keep their mesh");
}

// The first matching skin wins: if skins 3 and 5 are both selected and unlocked, skin 3 is used.
// Selections are indexed from 0 and unlock keys from 1, hence i and i + 1.
void Number::SkinController() {
  const SkinRow* chosen = nullptr;
  for (int i = 0; i < 8 && !chosen; ++i)
    if (k::isOn(store(), k::SkinSelections[i]) && k::isOn(store(), k::skinUnlock(i + 1))) chosen = &kSkins[i];
  if (!chosen) {
    chosen = &kDefaultSkin;
    // ReplaceMat checks this key, so falling back to the default has to be recorded and not just
    // shown.
    k::write(store(), k::OrignalSkinSelect, 1);
  }
  const engine::Color outline = parseHtmlColour(chosen->outlineText).value_or(chosen->fallback);
  applyDigitSet(this->*(chosen->meshes), this->*(chosen->material), &outline);
  // Respawns the row at the same value to show the new look.
  AddNum(number);
}

// Does not rebuild the row, unlike SkinController; figures already spawned keep their look until
// the next AddNum or AddNum1.
void Number::OrignalNum() {
  applyDigitSet(OrignalMesh, OrignalMaterial, nullptr);
  styleLevelFigures(NumeralStyle::Modern);
}

void Number::NewSkinAssign() {
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  // Called before SkinController, which rereads the selection and unlock keys, so a change the
  // panel makes to them shows at once.
  if (gm && gm->SkinFillenUnlockPannel) engine::callOnObject(*gm->SkinFillenUnlockPannel, "SkinRewardSuccess");
  SkinController();
  if (gm) {
    gm->OnCompleteSkinFiller(0);
    game::GameManager::FireBaseEvents(
        world(), "RewardedBtnToUnlockSkinOnImagefill_Close" + std::to_string(engine::saturatingAdd(gm->LevelNo, 1)));
  }
}

}  // namespace player
