// The number's pops and the gate signs that float off it: how the track's rules show a change.
#include "engine/mesh/mesh_renderer.h"
#include "engine/saturating_int.h"
#include "player/number.h"
#include "player/trigger_controller.h"
#include "track/floating_label.h"
#include "track/pop_scales.h"

namespace track {

void TriggerController::additionPop(int added) {
  player::Number* n = number();
  if (!n) return;
  n->AddNum(engine::saturatingAdd(added, n->number));
  if (vibrate(engine::HapticPreset::LightImpact)) world().log().info("IsHapTicEnAbled");
  transform().localScale = engine::Vec3::one() * additionPopScale(n->number);
  popParticles();
  n->ResetPosition();
  n->SetCollider();
  startRoutine(NumberAddUp());
}

void TriggerController::floatGateLabel(engine::GameObject& gate, const std::string& text) {
  if (!GateLabel) return;
  // The gate's colour is that of its first visible part (the frame its kind shows).
  engine::Color colour{1, 1, 1, 1};
  if (auto* look = gate.getComponentInChildren<engine::MeshRenderer>(false)) colour = look->color;
  colour.a = 1;
  const engine::Vec3 at = gate.transform().position() + engine::Vec3{0, 2.2f, 0};
  FloatingLabel::spawn(*GateLabel, at, text, colour, &gameObject());
}

void TriggerController::multiplicationPopScale() {
  player::Number* n = number();
  transform().localScale = engine::Vec3::one() * track::multiplicationPopScale(n ? n->number : 0);
}

}  // namespace track
