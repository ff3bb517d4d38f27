/*
 * Parses label texts set in level data and compares them with the numbers and flags the objects
 * act on, sending the caller's report a message for a mismatch. Text that the label_reading
 * parsers cannot read counts as a mismatch too, while an empty label passes. The checks take const
 * objects and correct nothing.
 */
#include "track/label_checks.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/quoting.h"
#include "engine/ui/text.h"
#include "player/tags.h"
#include "track/gate_controller.h"
#include "track/label_reading.h"
#include "track/value_holders.h"

namespace track {

namespace {

bool sameFactor(double a, double b) { return std::fabs(a - b) <= 0.01 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

void checkGateFlags(const GateController& gate, const LoadReport& report) {
  if (gate.IsGreen && gate.IsRed)
    report(
        "true while IsRed is true too: the gate adds (IsGreen alone decides) and reads \"+\"; a subtracting gate "
        "needs IsGreen false");
  else if (!gate.IsGreen && !gate.IsRed)
    report(
        "false while IsRed is false too: the gate subtracts (only IsGreen adds) but its label shows no sign; set "
        "IsRed");
}

void checkGateLabel(const GateController& gate, const std::string& labelText, const LoadReport& report) {
  if (labelText.empty()) return;
  const char sign = gate.IsGreen ? '+' : '-';
  auto read = readSignedLabel(labelText);
  // With Value 5 on a green gate, "5" and "+5" pass and "-5" is reported.
  if (read && read->value == gate.Value && (read->sign == 0 || read->sign == sign)) return;
  report("label " + engine::quoteText(labelText) + " does not tell what the gate does (" + std::string(1, sign) +
         std::to_string(gate.Value) + ")");
}

void checkFactorLabels(const MuliplicationValue& m, const LoadReport& report) {
  const engine::GameObject& go = m.gameObject();
  if (go.tag != tags::k2X) return;
  for (const engine::Text* label : go.getComponentsInChildren<engine::Text>(true)) {
    if (label->text.empty()) continue;
    auto factor = readFactorLabel(label->text);
    if (factor && sameFactor(*factor, m.valuemultiplierfloat)) continue;
    // substr(1) drops the "x" that factorText puts in front.
    report(label->gameObject().name + " reads " + engine::quoteText(label->text) + " but the gate multiplies by " +
           factorText(m.valuemultiplierfloat).substr(1));
  }
}

void checkFinishLabel(const CompleteObstacleValue& block, const LoadReport& report) {
  if (!block.Label || block.Label->text.empty()) return;
  auto read = readSignedLabel(block.Label->text);
  // A sign fails even with the right number: "+5" is reported for 5.
  if (read && read->sign == 0 && read->value == block.value) return;
  report("label " + engine::quoteText(block.Label->text) + " does not show the block's value " +
         std::to_string(block.value));
}

}  // namespace track
