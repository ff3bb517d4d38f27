#pragma once
// A control that runs its onClick calls when tapped. It clicks only while interactable, with its
// object active and the component enabled, and no canvas group above it switching controls off.
// It makes no sound itself: bind an AudioSource's Play for that.
#include <string>

#include "engine/component.h"
#include "engine/reflection.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Component {
 public:
  static constexpr const char* kTypeName = "Button";

  bool interactable = true;
  UiEvent onClick;

  // Why a tap would do nothing now, or empty when it would click.
  std::string whyNotClickable() const;
  bool clickable() const { return whyNotClickable().empty(); }
  // Runs the calls when clickable; returns whether it did.
  bool click();

  static void reflect(TypeBuilder<Button>& b);
};

}  // namespace engine
