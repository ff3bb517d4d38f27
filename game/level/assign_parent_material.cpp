#include "game/level/assign_parent_material.h"

#include "game/level/level_manager.h"

namespace game {

namespace {
void paint(const std::vector<engine::Ref<engine::MeshRenderer>>& figures, const game::Material& m) {
  for (auto& f : figures)
    if (f) f->color = m.color;
}
}  // namespace

// The colours are the level's: a collectable outside a running level keeps its own.
void AssignParentMaterial::ChangeMaterialRed() {
  if (LevelManager::Instance(world())) paint(allnumbers, LevelManager::Instance(world())->red);
}
void AssignParentMaterial::ChangeMaterialBlue() {
  if (LevelManager::Instance(world())) paint(allnumbers, LevelManager::Instance(world())->Blue);
}

}  // namespace game
