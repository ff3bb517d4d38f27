/*
 * Drives the run strip by polling each frame: running decides whether it shows, the label is
 * copied from the menu's text, and the bar follows the number's z. Start and finish are measured
 * once, on the first running frame that has a number, and then kept for as long as the component
 * lives.
 */
#include "ui/run_hud.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/tags.h"
#include "player/trigger_controller.h"

namespace ui {

namespace {

bool isFinishPiece(const std::string& tag) {
  namespace t = track::tags;
  for (std::string_view finish :
       {t::kGreaterNumber, t::kComplete, t::kCompleteObstacle, t::kFinishLineStair, t::kClash, t::kHoleTrack})
    if (tag == finish) return true;
  return false;
}

// Walks the tree and lowers best to the nearest finish piece ahead. An inactive object ends the
// walk for everything below it, so a level that is switched off does not count. A piece exactly at
// fromZ is passed over.
void nearestAhead(const engine::GameObject& go, float fromZ, float& best) {
  if (!go.activeInHierarchy()) return;
  if (isFinishPiece(go.tag)) {
    float z = go.transform().position().z;
    if (z > fromZ && z < best) best = z;
  }
  for (engine::Transform* ch : go.transform().children()) nearestAhead(ch->gameObject(), fromZ, best);
}

}  // namespace

float runProgress(float startZ, float finishZ, float z) {
  float length = finishZ - startZ;
  // The negated test also catches NaN, and isfinite the infinite finish of a level without one.
  // From 10 to 110, z = 35 gives 0.25 and z = 130 is held at 1.
  if (!(length > 0) || !std::isfinite(length)) return 0;
  return std::clamp((z - startZ) / length, 0.f, 1.f);
}

bool RunHud::running() const {
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (!gm || !gm->IsPlayerRun) return false;
  track::TriggerController* rules = track::TriggerController::Instance(world()).get();
  return !rules || (!rules->Iscomplete && !rules->IsFail);
}

float RunHud::findFinishZ(float fromZ) const {
  // Infinity means no finish was found, and any finite z ahead is nearer.
  float best = std::numeric_limits<float>::infinity();
  if (game::GameManager* gm = game::GameManager::Instance(world()).get())
    for (const auto& level : gm->Levels)
      if (level) nearestAhead(*level, fromZ, best);
  return best;
}

void RunHud::update() {
  const bool show = running();
  if (Panel && Panel->activeSelf() != show) Panel->setActive(show);
  if (!show) return;
  // Not null here, since running has just returned true.
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (LevelText && gm->LevelNoText && LevelText->text != gm->LevelNoText->text)
    LevelText->setText(gm->LevelNoText->text);
  player::Number* number = player::Number::Instance(world()).get();
  if (!number) return;
  const float z = number->transform().position().z;
  if (!measured_) {
    measured_ = true;
    startZ_ = z;
    finishZ_ = findFinishZ(z);
  }
  if (ProgressFill) ProgressFill->setFillAmount(runProgress(startZ_, finishZ_, z));
}

void RunHud::reflect(engine::TypeBuilder<RunHud>& b) {
  b.field("Panel", &RunHud::Panel).field("LevelText", &RunHud::LevelText).field("ProgressFill", &RunHud::ProgressFill);
}

}  // namespace ui
