/*
 * After the frame's updates, averages the positions of the active figures in the parent's crowd
 * and places the label relative to that point. With no figure active, the text is cleared and the
 * label stays where it was.
 */
#include "crowds/crowd_counter.h"

#include <string>

#include "crowds/enemy_creator.h"
#include "crowds/player_crowd.h"
#include "engine/ui/text.h"

namespace crowds {

namespace {

// The player's crowd is looked up first, so it wins if the root has both. Null means no parent or
// neither component.
const FigureList* crowdOf(engine::Transform* root) {
  if (!root) return nullptr;
  engine::GameObject& go = root->gameObject();
  if (auto* players = go.getComponent<PlayerCrowd>()) return &players->AllEnemies;
  if (auto* enemies = go.getComponent<EnemyCreator>()) return &enemies->AllEnemies;
  return nullptr;
}

}  // namespace

void CrowdCounter::lateUpdate() {
  auto* label = gameObject().getComponent<engine::Text>();
  const FigureList* figures = crowdOf(transform().parent());
  if (!label || !figures) return;
  engine::Vec3 sum{};
  int out = 0;
  for (const auto& f : *figures)
    if (f && f->activeSelf()) {
      sum = sum + f->transform().position();
      ++out;
    }
  if (out == 0) {
    label->text.clear();
    return;
  }
  label->setText(std::to_string(figures->size()));
  // Figures at x 2 and 4 sum to 6, times 1/2 gives 3, then side is added. The return above keeps
  // out from being 0.
  transform().setPosition(sum * (1.f / static_cast<float>(out)) + engine::Vec3{side, height, 0});
}

void CrowdCounter::reflect(engine::TypeBuilder<CrowdCounter>& b) {
  b.field("height", &CrowdCounter::height).field("side", &CrowdCounter::side);
}

}  // namespace crowds
