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

  void ChangeMaterialRed();
  void ChangeMaterialBlue();

  static void reflect(engine::TypeBuilder<AssignParentMaterial>& b) {
    b.field("allnumbers", &AssignParentMaterial::allnumbers)
        .op("ChangeMaterialRed", &AssignParentMaterial::ChangeMaterialRed)
        .op("ChangeMaterialBlue", &AssignParentMaterial::ChangeMaterialBlue);
  }
};

}  // namespace game
