/*
 * Hands the interface component classes to the type registry so that scene data can place them.
 * Components such as RateScript carry their own kTypeName and static reflect, so a line here names
 * just the class, and its fields stay described beside the code that uses them. A new component
 * needs its header above and its own line in the function.
 */
#include "ui/register_ui_types.h"

#include "engine/type_registry.h"
#include "ui/align_children.h"
#include "ui/bounce_back_animation.h"
#include "ui/burst_sound.h"
#include "ui/disable_anim.h"
#include "ui/icon_shake_animation.h"
#include "ui/move_to_target_animation.h"
#include "ui/pop_animation.h"
#include "ui/push_notification.h"
#include "ui/rate_script.h"
#include "ui/rotation_enable.h"
#include "ui/run_hud.h"
#include "ui/transition_alpha.h"
#include "ui/transition_color.h"
#include "ui/transition_move.h"
#include "ui/transition_rotate.h"
#include "ui/transition_scale.h"
#include "ui/tween_animation.h"
#include "ui/tween_position.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scaling.h"

namespace ui {

void registerUiTypes(engine::TypeRegistry& types) {
  types.add<DisAbleAnim>();
  types.add<RunHud>();
  types.add<BurstSound>();
  types.add<TransitionScale>();
  // TransitionJelly, like TransitionMoveCUSTOM below, has no header of its own name here; it comes
  // in through another include.
  types.add<TransitionJelly>();
  types.add<TransitionMove>();
  types.add<TransitionMoveCUSTOM>();
  types.add<TransitionRotate>();
  types.add<TransitionAlpha>();
  types.add<TransitionColor>();
  types.add<TweenPosition>();
  types.add<TweenScaling>();
  types.add<TweenRotation>();
  types.add<IconShakeAnimation>();
  types.add<MoveToTargetAnimation>();
  types.add<PopAnimation>();
  types.add<rotationEnable>();
  types.add<TweenAnimation>();
  types.add<BounceBackAnimation>();
  types.add<AlignChildren>();
  types.add<RateScript>();
  types.add<PushNotification>();
}

}  // namespace ui
