#pragma once
// An unlockable item tile: locked, unlocked, or unlocked and selected, as the settings store says.
// The integer key named by its id is 1 once the item is unlocked; "lastSelected" holds the id of
// the selected one.
#include <string>

#include "engine/engine.h"

namespace scenery {

class planeDetails : public engine::Component {
 public:
  static constexpr const char* kTypeName = "planeDetails";
  static constexpr const char* kLastSelected = "lastSelected";

  std::string id;
  bool _default = false;
  engine::Ref<engine::GameObject> _lock, _unlock, _selected;

  void start() override;
  static void reflect(engine::TypeBuilder<planeDetails>& b) {
    b.field("id", &planeDetails::id)
        .field("_default", &planeDetails::_default)
        .field("_lock", &planeDetails::_lock)
        .field("_unlock", &planeDetails::_unlock)
        .field("_selected", &planeDetails::_selected);
  }
};

}  // namespace scenery
