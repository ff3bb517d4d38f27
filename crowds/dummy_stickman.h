#pragma once
// A stand of stick figures with a counter of how many it holds.
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace crowds {

class DummyStickman : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DummyStickman";

  engine::Ref<engine::GameObject> StickMAn;  // the figure template
  engine::Ref<engine::Text> CounterText;

  void start() override { showCount(); }
  void MakeStickman(int number);
  static void reflect(engine::TypeBuilder<DummyStickman>& b);

 private:
  // The counter text is one of the children, so it is not counted.
  void showCount();
};

}  // namespace crowds
