#include "ui/register_ui_types.h"

#include "engine/type_registry.h"
#include "ui/burst_sound.h"
#include "ui/disable_anim.h"
#include "ui/run_hud.h"

namespace ui {

void registerUiTypes(engine::TypeRegistry& types) {
  types.add<DisAbleAnim>();
  types.add<RunHud>();
  types.add<BurstSound>();
}

}  // namespace ui
