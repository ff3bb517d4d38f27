// The row of digit figures: rebuilt from the templates for every value, spaced by mesh widths.
#include <algorithm>

#include "engine/by_name.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "game/keys/persistent_keys.h"
#include "player/number.h"
#include "player/trigger_controller.h"

namespace player {

namespace {

// The numbers whose figures sit a little wider apart.
constexpr int kWideGapNumbers[] = {22,  24,  28,  32,  36,  38,  133, 135, 165,  220,  232,  258,
                                   273, 289, 561, 562, 587, 640, 669, 809, 1002, 1049, 1094, 1382};

const engine::MeshFilter* meshOf(const engine::GameObject& figure) { return figure.getComponent<engine::MeshFilter>(); }

}  // namespace

// Matches exact values, not ranges: 22 gets the wide gap and 23 the narrow one.
float Number::gapFor(int value) {
  return std::find(std::begin(kWideGapNumbers), std::end(kWideGapNumbers), value) != std::end(kWideGapNumbers)
             ? kWideGap
             : kNarrowGap;
}

void Number::clearRow() {
  for (auto& figure : SpwaningList)
    if (figure) world().destroy(figure.get());
  // The list must be emptied along with the objects, since spawnDigit appends to it and the
  // spacing code counts its entries.
  SpwaningList.clear();
}

// Copies the template with its position, rotation and parent, and appends the copy to the row. A
// digit without a template is logged and left out, so the row comes out shorter than the number.
engine::GameObject* Number::spawnDigit(int digit) {
  if (NumbersList.empty() || digit < 0 || static_cast<size_t>(digit) >= NumbersList[0].AllDigits.size() ||
      !NumbersList[0].AllDigits[static_cast<size_t>(digit)]) {
    world().log().error("Number: no template for the digit " + std::to_string(digit) + " in NumbersList[0].AllDigits");
    return nullptr;
  }
  engine::GameObject& tmpl = *NumbersList[0].AllDigits[static_cast<size_t>(digit)];
  engine::Transform& t = tmpl.transform();
  engine::GameObject* copy = world().instantiate(tmpl, t.position(), t.rotation(), t.parent());
  // Switched on explicitly, so the template itself can stay inactive.
  copy->setActive(true);
  SpwaningList.push_back(copy);
  return copy;
}

// Sets number as well as the figures, so code that runs afterwards, such as AddSpacing, sees the
// new value. Zero and negative values leave the row empty.
void Number::spawnDigits(int value) {
  clearRow();
  number = value;
  digits.clear();
  // Digits come out lowest first, so 507 is collected as 7, 0, 5 and reversed to 5, 0, 7.
  for (int v = value; v > 0; v /= 10) digits.push_back(v % 10);
  std::reverse(digits.begin(), digits.end());
  for (int d : digits) spawnDigit(d);
}

// Use this for the number in play: reaching 0 here fails the run. AddNum1 shows a value without
// that check and without updating the collider.
void Number::AddNum(int value) {
  spawnDigits(value);
  if (SpwaningList.size() > 1) AddSpacing();
  if (number == 0) {
    // The digit loop yields nothing for 0, so its figure is added by hand before the run is
    // failed.
    spawnDigit(0);
    auto* rules = gameObject().getComponent<track::TriggerController>();
    if (!rules) rules = track::TriggerController::Instance(world()).get();
    if (rules)
      rules->FailOnZero();
    else
      world().log().error("Number: the number reached 0 but no TriggerController is there to fail the run");
  }
  SetCollider();
}

void Number::AddNum1(int value) {
  spawnDigits(value);
  for (auto& figure : SpwaningList)
    if (figure) figure->transform().localPosition = {};
  // Laid out by width like every other row: a uniform gap narrower than a figure stacks them.
  if (SpwaningList.size() > 1) {
    // AddSpacing writes the whole world position, so the height and depth set by settleDisplayRow
    // have to come after it.
    AddSpacing();
    settleDisplayRow();
  }
}

// Centres the row on this object by mesh widths. With widths 1 and 0.6 and a gap of 0.1, the row
// is 1.7 long, so x starts at -0.85 and the second figure goes to -0.85 + 1 + 0.1 = 0.25. Each
// figure is placed at the left end of its slot.
void Number::AddSpacing() {
  const float gap = gapFor(number);
  spacingDistance = gap;
  if (SpwaningList.empty()) {
    world().log().warning("No objects assigned to objectsToSpace array.");
    return;
  }
  float total = 0;
  for (auto& figure : SpwaningList) {
    if (!figure) continue;
    if (const engine::MeshFilter* mesh = meshOf(*figure))
      total += mesh->localBounds.size.x;
    else
      world().log().info("Object " + figure->name + " doesn't have a MeshFilter component.");
  }
  const engine::Vec3 centre = transform().position();
  const float n = static_cast<float>(SpwaningList.size());
  float x = -(total + gap * (n - 1)) / 2;
  float lastWidth = 0;
  for (auto& figure : SpwaningList) {
    if (!figure) continue;
    figure->transform().setPosition({centre.x + x, centre.y, centre.z});
    const engine::MeshFilter* mesh = meshOf(*figure);
    lastWidth = mesh ? mesh->localBounds.size.x : 0;
    if (mesh) x += lastWidth + gap;
  }
  // Uses the width of the last figure placed, or 0 if that one has no mesh, to shift tempParent
  // left by half a digit.
  if (tempParent) tempParent->transform().localPosition = {-lastWidth / 2, 0, 0.33f};
}

void Number::ApplySpacing() {
  if (SpwaningList.empty()) return;
  const engine::Vec3 centre = transform().position();
  float x = -spacing * static_cast<float>(SpwaningList.size() - 1) / 2;
  for (auto& figure : SpwaningList) {
    if (figure) figure->transform().setPosition({centre.x + x, centre.y, centre.z});
    x += spacing;
  }
  settleDisplayRow();
}

// Changes local height, and local depth only once the level is complete; x is left as the spacing
// set it.
void Number::settleDisplayRow() {
  auto* rules = track::TriggerController::Instance(world()).get();
  const bool complete = rules && rules->Iscomplete;
  for (auto& figure : SpwaningList) {
    if (!figure) continue;
    if (complete) figure->transform().localPosition.edit().z = 0;
    figure->transform().localPosition.edit().y = 0.6f;
  }
}

// Only the height is restored, so the spacing of the row survives.
void Number::ResetPosition() {
  for (auto& figure : SpwaningList)
    if (figure) figure->transform().localPosition.edit().y = kDigitHeight;
}

// Acts only while the original skin is selected, and takes just the colour from DestroyMat. The
// renderer is looked up on the first child of each figure.
void Number::ReplaceMat() {
  if (!game::keys::isOn(store(), game::keys::OrignalSkinSelect)) return;
  for (auto& figure : SpwaningList) {
    if (!figure || figure->transform().childCount() == 0) continue;
    if (auto* r = figure->transform().child(0)->gameObject().getComponent<engine::MeshRenderer>())
      r->color = DestroyMat.color;
  }
}

void Number::BreakMesh() {
  // The breakable mesh of the first child shatters itself; it is reached by its operation so the
  // digit row does not depend on how fragments are made.
  for (auto& figure : SpwaningList) {
    // child(0) needs at least one child, so figures without any are passed over.
    if (!figure || figure->transform().childCount() == 0) continue;
    engine::callOnObject(figure->transform().child(0)->gameObject(), "ExplodeMesh");
  }
}

}  // namespace player
