#pragma once
// Settings shared by a whole UI subtree: its transparency, whether its controls respond, and
// whether it catches taps at all. Groups up the tree combine, until one that ignores its parents.
// A disabled group has no effect.
#include "engine/component.h"
#include "engine/reflection.h"
#include "engine/ui/fraction.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  static constexpr const char* kTypeName = "CanvasGroup";

  Fraction alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void setAlpha(float a) { alpha = a; }

  static void reflect(TypeBuilder<CanvasGroup>& b);
};

// The group that switches off the controls of go, or null when none does.
const CanvasGroup* groupStoppingInteraction(const GameObject& go);
// The product of the groups' alphas over go.
float groupAlpha(const GameObject& go);

}  // namespace engine
