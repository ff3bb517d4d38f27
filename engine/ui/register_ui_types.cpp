/*
 * Enters each built-in component type into the registry, which reads its hooks and fields from the
 * class. Adding a type already present just returns its entry, so a repeat call changes nothing
 * and a name given earlier stays.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void registerUiTypes(TypeRegistry& types) {
  types.add<Canvas>();
  types.add<RectTransform>();
  types.add<CanvasGroup>();
  types.add<Text>();
  types.add<Image>();
  types.add<Button>();
  types.add<Slider>();
  types.add<EventSystem>();
  types.add<Animator>();
  types.add<AudioSource>();
  types.add<ParticleSystem>();
}

}  // namespace engine
