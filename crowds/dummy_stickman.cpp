/*
 * Adds figure copies as children of this object and rewrites the counter after each one, taking
 * the number from the child count instead of keeping a separate tally.
 */
#include "crowds/dummy_stickman.h"

#include "engine/spawn_budget.h"

namespace crowds {

void DummyStickman::showCount() {
  // Twelve figures and the counter make 13 children, so it shows 12.
  if (CounterText) CounterText->text = std::to_string(transform().childCount() - 1);
}

void DummyStickman::MakeStickman(int number) {
  if (!StickMAn) {
    world().log().error(gameObject().path() + ": DummyStickman has no figure template (StickMAn)");
    return;
  }
  // The budget's answer, not number, bounds the loop; at zero or less the counter text is left as
  // it was.
  const int count = engine::spawnAllowance(world(), *StickMAn, number, gameObject().path() + ": DummyStickman");
  for (int i = 0; i < count; ++i) {
    world().instantiate(*StickMAn, &transform());
    showCount();
  }
}

void DummyStickman::reflect(engine::TypeBuilder<DummyStickman>& b) {
  b.field("StickMAn", &DummyStickman::StickMAn)
      .field("CounterText", &DummyStickman::CounterText)
      .op("MakeStickman", &DummyStickman::MakeStickman);
}

}  // namespace crowds
