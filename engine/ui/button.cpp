/*
 * Decides whether a tap may fire a button and, if so, runs its onClick calls; click() and
 * clickable() both rest on whyNotClickable(), where an empty string means yes.
 */
#include "engine/ui/button.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Button::reflect(TypeBuilder<Button>& b) {
  b.field("interactable", &Button::interactable).field("onClick", &Button::onClick).op("Click", &Button::click);
}

std::string Button::whyNotClickable() const {
  std::string path = "\"" + gameObject().path() + "\"";
  // The order picks the reason given: an inactive object whose Button is also disabled reads as
  // inactive.
  if (destroyPending()) return path + " is destroyed";
  if (!gameObject().activeInHierarchy()) return path + " is inactive";
  if (!isActiveAndEnabled()) return "the Button on " + path + " is disabled";
  if (!interactable) return path + " is not interactable";
  if (const CanvasGroup* g = groupStoppingInteraction(gameObject()))
    return path + " is not interactable (CanvasGroup on \"" + g->gameObject().path() + "\")";
  return {};
}

bool Button::click() {
  if (!clickable()) return false;
  invokeUiEvent(*this, "onClick", onClick);
  return true;
}

}  // namespace engine
