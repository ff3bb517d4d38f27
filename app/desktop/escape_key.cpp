/*
 * Turns one key press into a call on the scene's settings operations, choosing open or close by
 * whether the panel is showing at that moment.
 */
#include "app/desktop/escape_key.h"

#include "engine/by_name.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace desktop {

namespace {
constexpr const char* kManager = "GameManager";
}  // namespace

std::string pressEscape(engine::World& world) {
  engine::Component* manager = engine::operationOwner(world, kManager, "OnClickSetting");
  if (!manager) return "no settings panel in this scene";
  engine::GameObject* panel = engine::referencedObject(manager->gameObject(), kManager, "SettingPannel");
  // A missing panel reference counts as closed, so the opening operation is called.
  const bool open = panel && panel->activeInHierarchy();
  engine::callOnSceneType(world, kManager, open ? "OnClickSettingBack" : "OnClickSetting");
  return {};
}

}  // namespace desktop
