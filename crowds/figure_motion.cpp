/*
 * Passes a figure's standing and dancing on to its Animator, and does nothing for a figure that
 * has none.
 */
#include "crowds/figure_motion.h"

#include "engine/anim/animator.h"

namespace crowds {

void showStanding(engine::GameObject& figure, bool standing) {
  if (auto* anim = figure.getComponent<engine::Animator>()) anim->setBool(kStandBool, standing);
}

void startDance(engine::GameObject& figure) {
  auto* anim = figure.getComponent<engine::Animator>();
  // Templates may lack the dance state, so it is looked up before playing.
  if (anim && anim->hasState(kDanceState)) anim->play(kDanceState);
}

}  // namespace crowds
