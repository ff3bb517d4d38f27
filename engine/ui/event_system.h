#pragma once
// Turns touches into clicks: a finger that goes down and comes up on the same Button clicks it.
// One per scene; it follows the first finger down and ignores the others until that one lifts.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflection.h"

namespace engine {

class Button;

class EventSystem : public Component {
 public:
  static constexpr const char* kTypeName = "EventSystem";

  void update() override;
  void onDisable() override;

 private:
  int finger_ = -1;
  Ref<Button> pressed_;
};

}  // namespace engine
