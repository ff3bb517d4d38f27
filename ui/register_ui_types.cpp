/*
 * Adds DisAbleAnim, the one type registered here, to the caller's registry.
 */
#include "ui/register_ui_types.h"

#include "engine/type_registry.h"
#include "ui/disable_anim.h"

namespace ui {

void registerUiTypes(engine::TypeRegistry& types) { types.add<DisAbleAnim>(); }

}  // namespace ui
