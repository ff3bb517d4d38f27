#pragma once
// On each collectable number: its figures, recoloured red (too big to take) or blue.
#include <vector>

#include "engine/engine.h"
#include "engine/mesh/mesh_renderer.h"

namespace game {

class AssignParentMaterial : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AssignParentMaterial";

  std::vector<engine::Ref<engine::MeshRenderer>> allnumbers;
  std::vector<engine::Ref<engine::GameObject>> digitList;  // not read

  void ChangeMaterialRed();
  void ChangeMaterialBlue();
  // Kept for the scene data that binds it: the colour is set by the two above only.
  void ChangeMaterial() {}

  static void reflect(engine::TypeBuilder<AssignParentMaterial>& b) {
    b.field("allnumbers", &AssignParentMaterial::allnumbers)
        .field("digitList", &AssignParentMaterial::digitList)
        .op("ChangeMaterial", &AssignParentMaterial::ChangeMaterial)
        .op("ChangeMaterialRed", &AssignParentMaterial::ChangeMaterialRed)
        .op("ChangeMaterialBlue", &AssignParentMaterial::ChangeMaterialBlue);
  }
};

}  // namespace game
