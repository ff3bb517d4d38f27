#pragma once
// The overlay shown while a purchase is under way. It does nothing by itself: its close control
// is bound to destroyMe, which removes the whole overlay.
#include "engine/engine.h"

namespace ads {

class InAppLoadingMenu : public engine::Component {
 public:
  static constexpr const char* kTypeName = "InAppLoadingMenu";

  void destroyMe() {
    engine::Transform* root = &transform();
    while (root->parent()) root = root->parent();
    world().destroy(&root->gameObject());
  }

  static void reflect(engine::TypeBuilder<InAppLoadingMenu>& b) { b.op("destroyMe", &InAppLoadingMenu::destroyMe); }
};

}  // namespace ads
