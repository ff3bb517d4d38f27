// The level manager's work on the level's numbers (their colours against the player's value,
// the magnet's pick-up spheres) and its reflection: they need the player's number types, so they
// are defined here, above the level's record in game/level/level_manager.h.
#include "game/level/assign_parent_material.h"
#include "game/level/collectable_contacts.h"
#include "game/level/level_manager.h"
#include "player/number_value.h"

namespace game {

namespace {
void paint(player::NumberValue& v, bool red) {
  if (auto* figures = v.gameObject().getComponent<AssignParentMaterial>()) {
    if (red)
      figures->ChangeMaterialRed();
    else
      figures->ChangeMaterialBlue();
  }
}
}  // namespace

void LevelManager::UpdateNumberMaterials() {
  world().log().info("UpdateMaterial");
  if (!player) {
    world().log().error("LevelManager: no player value to compare the collectables with");
    return;
  }
  int mine = player->Value;
  for (auto& v : allNumbers) {
    if (!v) continue;
    bool tooBig = mine < v->Value;
    paint(*v, tooBig);
    setContactSolid(v->gameObject(), tooBig);
  }
  if (!IsMagnetIsMagnetCollect) return;
  for (auto& v : allNumbers)
    if (v && v->Value <= mine && !hasPickUpSphere(v->gameObject())) addPickUpSphere(v->gameObject(), kPickUpRadius);
}

void LevelManager::AddSphereCollider() {
  if (!player) return;
  int mine = player->Value;
  // One sphere per collectable: a second magnet while one runs would otherwise stack them.
  for (auto& v : allNumbers)
    if (v && v->Value <= mine && !hasPickUpSphere(v->gameObject())) addPickUpSphere(v->gameObject(), kPickUpRadius);
}

void LevelManager::MagnetDisAble() {
  IsMagnetIsMagnetCollect = false;
  for (auto& v : allNumbers) {
    if (!v) continue;
    v->IsMagnetActive = false;
    // Every sphere goes, also on a collectable that grew past the player during the magnet: a
    // sphere left behind would let the player take it from seven units away.
    removePickUpSphere(v->gameObject());
  }
}

void LevelManager::reflect(engine::TypeBuilder<LevelManager>& b) {
  b.field("red", &LevelManager::red)
      .field("Blue", &LevelManager::Blue)
      .field("allNumbers", &LevelManager::allNumbers)
      .field("player", &LevelManager::player)
      .field("LastPos", &LevelManager::LastPos)
      .field("SkinFillValue", &LevelManager::SkinFillValue)
      .field("Playerspeed", &LevelManager::Playerspeed)
      .field("finishHeight", &LevelManager::finishHeight)
      .field("runSecondsLimit", &LevelManager::runSecondsLimit)
      .field("fallOffDepth", &LevelManager::fallOffDepth)
      .field("IsMagnet", &LevelManager::IsMagnet)
      .field("IsMagnetIsMagnetCollect", &LevelManager::IsMagnetIsMagnetCollect)
      .field("newSkyboxMaterial", &LevelManager::newSkyboxMaterial)
      .field("AllNOnPlayerMesh", &LevelManager::AllNOnPlayerMesh)
      .field("gateControllers", &LevelManager::gateControllers)
      .op("UpdateNumberMaterials", &LevelManager::UpdateNumberMaterials)
      .op("AddSphereCollider", &LevelManager::AddSphereCollider)
      .op("MagnetDisAble", &LevelManager::MagnetDisAble);
}

}  // namespace game
