/*
 * Replaces an object with a grid of small physics boxes thrown away from its middle. The bounds
 * and colour are gathered from the target's whole tree before it is switched off, the fragment
 * count is clamped, and each grid cell used becomes one new object with a mesh, a body and a
 * collider. Fragments are scheduled for destruction as they are made, so the caller has nothing to
 * clean up.
 */
#include "engine/fracture/fracture.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

namespace {

// Visits an object before its children, so a parent's colour wins over a child's. Switched-off
// children count too.
void collectSource(const GameObject& go, ShatterSource& out, bool& haveColor) {
  for (MeshFilter* f : go.getComponents<MeshFilter>()) {
    Bounds b = f->bounds();
    // The first mesh replaces the default bounds; growing them instead would pull the default box
    // into the result.
    if (!out.found)
      out.bounds = b;
    else
      out.bounds.encapsulate(b);
    out.found = true;
  }
  if (!haveColor)
    if (MeshRenderer* r = go.getComponent<MeshRenderer>()) {
      out.color = r->color;
      haveColor = true;
    }
  for (Transform* t : go.transform().children()) collectSource(t->gameObject(), out, haveColor);
}

// Smallest k with k^3 >= n: the fragments fill a k x k x k grid of cells over the bounds.
int gridSide(int n) {
  // 8 gives 2, 9 gives 3, and the maximum of 500 gives 8, since 7 cubed is only 343.
  int k = 1;
  while (k * k * k < n) ++k;
  return k;
}

}  // namespace

ShatterSource shatterSourceOf(const GameObject& target) {
  ShatterSource s;
  bool haveColor = false;
  collectSource(target, s, haveColor);
  return s;
}

int Fracture::fragmentCount() const {
  if (targetFragmentCount < 1) {
    world().log().warning("Fracture: targetFragmentCount " + std::to_string(targetFragmentCount) +
                          " is below 1; making 1 fragment");
    return 1;
  }
  if (targetFragmentCount > kMaxFragments) {
    world().log().warning("Fracture: targetFragmentCount " + std::to_string(targetFragmentCount) + " is above " +
                          std::to_string(kMaxFragments) + "; making " + std::to_string(kMaxFragments));
    return kMaxFragments;
  }
  return targetFragmentCount;
}

std::vector<GameObject*> Fracture::explode(GameObject& target) {
  ShatterSource src = shatterSourceOf(target);
  if (!src.found) {
    world().log().warning("Fracture: \"" + target.path() + "\" has no mesh; shattering a unit box at its position");
    src.bounds = {target.transform().position(), Vec3::one()};
  }
  target.setActive(false);

  const int n = fragmentCount();
  const int k = gridSide(n);
  const Vec3 cell = absv(src.bounds.size) / static_cast<float>(k);
  const Vec3 lo = src.bounds.min();
  const Vec3 centre = src.bounds.center;

  std::vector<GameObject*> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // x runs fastest, then y, then z: with k = 2, fragment 5 sits in cell (1, 0, 1). When n is
    // below k cubed, the last cells stay empty.
    const int ix = i % k, iy = (i / k) % k, iz = i / (k * k);
    const Vec3 pos = lo + scaled(cell, {ix + 0.5f, iy + 0.5f, iz + 0.5f});

    GameObject* frag = world().createObject(target.name + "_Fragment" + std::to_string(i));
    frag->layer = fragmentLayer;
    frag->transform().localPosition = pos;
    frag->transform().localScale = cell;
    auto* mf = frag->addComponent<MeshFilter>();
    mf->mesh = "box";
    frag->addComponent<MeshRenderer>()->color = src.color;

    Vec3 away = pos - centre;
    const float dist = away.length();
    // A fragment at the centre, such as the only one when n is 1, has no outward direction and
    // goes straight up.
    Vec3 dir = dist > 1e-6f ? away / dist : Vec3::up();
    // dir has length 1 and the bias 0.5, so their sum cannot be zero.
    dir = (dir + Vec3::up() * kUpwardBias).normalized();
    // With radius 10, a fragment 2.5 units out keeps 0.75 of the force.
    const float fade = radius > 0 ? clamp01(1.f - dist / radius) : 1.f;
    auto* body = frag->addComponent<Rigidbody>();
    body->mass = kFragmentMass;
    body->velocity = dir * (force * fade);
    body->angularVelocity = cross(Vec3::up(), dir) * 4.f;  // a tumble for the eye
    frag->addComponent<BoxCollider>();                     // after the body, so it joins it rather than standing still

    world().destroy(frag, fragmentLifetime);
    out.push_back(frag);
  }
  return out;
}

}  // namespace engine
