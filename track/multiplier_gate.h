#pragma once
// The look of a "2X" gate: its label tells what the gate really does to the number (×2, ×1.5,
// ÷2 for a factor of 0.5), and a gate that shrinks the number shows its spiked, darker frame
// instead of the plain one, so the two differ without colour.
#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace track {

// "×2", "×1.5", "×0.75"; a factor between 0 and 1 whose inverse is a short number reads as a
// division ("÷2" for 0.5, "÷4" for 0.25, "÷2.5" for 0.4). Up to two decimals, no trailing zeros.
std::string multiplierLabel(float factor);

class MultiplierGate : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MultiplierGate";

  engine::Ref<engine::Text> Label;
  engine::Ref<engine::GameObject> GoodLook;  // shown for a factor of 1 or more
  engine::Ref<engine::GameObject> BadLook;   // shown for a factor below 1

  // Reads the factor of the gate's MuliplicationValue.
  void start() override;

  static void reflect(engine::TypeBuilder<MultiplierGate>& b);
};

}  // namespace track
