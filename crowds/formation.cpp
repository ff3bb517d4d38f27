/*
 * Does the shared work on a crowd's figure list: spawnFigures fills it with hidden copies, walkOut
 * shows them and sends them to their spiral points, and playDefaultClips starts their animators. A
 * figure's index in the list at walk-out decides its place in the spiral.
 */
#include "crowds/formation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/spawn_budget.h"
#include "engine/tween/tween_manager.h"

namespace crowds {

// The square root keeps the spacing even, as the area out to figure i then grows in step with i.
// With distance 0.5 and radius 1, figure 4 stands 1 unit out at 4 radians, about (-0.65, 0,
// -0.76).
engine::Vec3 spiralPoint(int i, float distance, float radius) {
  const float r = std::sqrt(static_cast<float>(i)) * distance;
  const float a = radius * static_cast<float>(i);
  return {r * std::cos(a), 0, r * std::sin(a)};
}

void spawnFigures(engine::Component& who, const engine::Ref<engine::GameObject>& figure, int count, FigureList& into) {
  engine::World& w = who.world();
  if (!figure) {
    w.log().error(who.gameObject().path() + ": " + who.typeInfo().name + " has no figure template (shooterPrefab)");
    return;
  }
  engine::Transform& root = who.transform();
  const engine::Quat turned = engine::Quat::euler({0, 180, 0});
  count = engine::spawnAllowance(w, *figure, count, who.gameObject().path() + ": " + who.typeInfo().name);
  // Clamped before the cast, which would turn -1 into a huge size.
  into.reserve(into.size() + static_cast<size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = w.instantiate(*figure, root.position(), turned, &root);
    copy->setActive(false);
    into.emplace_back(copy);
  }
}

void walkOut(engine::World& world, const FigureList& figures, float distance, float radius, float seconds) {
  for (size_t i = 0; i < figures.size(); ++i) {
    engine::GameObject* f = figures[i].get();
    // A null entry still uses up its index, so it leaves a gap in the spiral.
    if (!f) continue;
    f->setActive(true);
    world.tweens().localMove(f->transform(), spiralPoint(static_cast<int>(i), distance, radius), seconds);
  }
}

bool removeFigure(FigureList& figures, const engine::GameObject* figure) {
  auto it = std::find_if(figures.begin(), figures.end(), [figure](const auto& f) { return f.raw() == figure; });
  if (it == figures.end()) return false;
  // Later entries shift down, so callers must not be looping over this list.
  figures.erase(it);
  return true;
}

void playDefaultClips(const FigureList& figures) {
  for (const auto& f : figures) {
    engine::Ref<engine::Animator> anim = f->getComponent<engine::Animator>();
    anim->play("");
  }
}

}  // namespace crowds
