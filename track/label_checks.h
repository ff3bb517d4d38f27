#pragma once
// Load checks that keep what a track object shows true to what it does: a gate's flags and
// labels, a multiplier's labels, a finish block's label. Each reports through the loader, which
// names the file, the object and the field.
#include <functional>
#include <string>

namespace track {

class GateController;
class MuliplicationValue;
class CompleteObstacleValue;

using LoadReport = std::function<void(const std::string&)>;

// IsGreen alone decides whether a gate adds; IsRed only labels. Flags that disagree are reported.
void checkGateFlags(const GateController& gate, const LoadReport& report);
// A label text the level sets (the template's are empty) must tell the gate's sign and value.
void checkGateLabel(const GateController& gate, const std::string& labelText, const LoadReport& report);
// On a "2X" gate: every label text it carries must tell its factor.
void checkFactorLabels(const MuliplicationValue& m, const LoadReport& report);
// A finish block's label text, when the level sets one, must be its value.
void checkFinishLabel(const CompleteObstacleValue& block, const LoadReport& report);

}  // namespace track
