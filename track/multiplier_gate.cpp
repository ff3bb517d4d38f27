/*
 * Words a factor as a label and, in start, applies it and switches between two looks, using the
 * MuliplicationValue on the same object; later changes to that factor are not followed.
 */
#include "track/multiplier_gate.h"

#include <cmath>
#include <cstdio>

#include "track/value_holders.h"

namespace track {

namespace {

const char* const kTimes = "\xC3\x97";   // ×
const char* const kDivide = "\xC3\xB7";  // ÷

std::string shortNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The zeros go first and stop at the point, so "2.00" becomes "2." and then "2", while "100.00"
  // keeps its whole part.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

std::string multiplierLabel(float factor) {
  const double f = factor;
  if (f > 0 && f < 1) {
    const double inverse = 1 / f;
    const double tenths = std::round(inverse * 10) / 10;
    // 0.4 inverts to 2.5 and reads as a division; 0.75 inverts to 1.333, 0.033 away from 1.3, and
    // stays a multiplication.
    if (std::fabs(inverse - tenths) < 0.01) return kDivide + shortNumber(tenths);
  }
  return kTimes + shortNumber(f);
}

void MultiplierGate::start() {
  const auto* value = gameObject().getComponent<MuliplicationValue>();
  if (!value) {
    world().log().error(gameObject().path() + ": MultiplierGate: no MuliplicationValue beside it to label");
    return;
  }
  const float factor = value->valuemultiplierfloat;
  if (Label) Label->setText(multiplierLabel(factor));
  const bool shrinks = factor < 1;
  if (GoodLook) GoodLook->setActive(!shrinks);
  if (BadLook) BadLook->setActive(shrinks);
}

void MultiplierGate::reflect(engine::TypeBuilder<MultiplierGate>& b) {
  b.field("Label", &MultiplierGate::Label)
      .field("GoodLook", &MultiplierGate::GoodLook)
      .field("BadLook", &MultiplierGate::BadLook);
}

}  // namespace track
