#pragma once
// The scene's shatter effect: one object carries it, and whatever should break asks it to.
// Shattering hides the object and throws small boxes of its colour out of the space it filled;
// each box is a physics body that falls, bounces off the track and is gone a few seconds later.
//
// Fields (scene data):
//   radius              reach of the blast in units: a fragment's push fades from full at the
//                       blast centre (the middle of the object) to nothing at this distance;
//                       0 or less means no fade
//   force               outward speed, in units per second, of a fragment at the blast centre
//   targetFragmentCount how many fragments one shatter makes (1 to kMaxFragments)
//   fragmentLifetime    seconds a fragment lives
//   fragmentLayer       physics layer of the fragments, so the collision matrix can keep them
//                       off bodies they should not shove
#include <vector>

#include "engine/component.h"
#include "engine/mesh/bounds.h"
#include "engine/type_registry.h"

namespace engine {

class Fracture : public Component {
 public:
  static constexpr const char* kTypeName = "Fracture";
  static constexpr int kMaxFragments = 500;
  // Fragments leave upward a little as well as outward, so they do not plough into the ground.
  static constexpr float kUpwardBias = 0.5f;
  static constexpr float kFragmentMass = 0.1f;

  float radius = 10;
  float force = 10;
  int targetFragmentCount = 8;
  float fragmentLifetime = 3;
  int fragmentLayer = 0;

  // Hides `target` (deactivates it) and puts the fragments in its place. Returns them, for
  // callers that want to follow them. An object already hidden is shattered all the same.
  std::vector<GameObject*> explode(GameObject& target);

  static void reflect(TypeBuilder<Fracture>& b) {
    b.field("radius", &Fracture::radius)
        .field("force", &Fracture::force)
        .field("targetFragmentCount", &Fracture::targetFragmentCount)
        .field("fragmentLifetime", &Fracture::fragmentLifetime)
        .field("fragmentLayer", &Fracture::fragmentLayer);
  }

 private:
  int fragmentCount() const;
};

// What a shatter works from: the world box around the meshes of an object and its children, and
// the colour of the first renderer. `found` is false when the tree has no mesh at all.
struct ShatterSource {
  Bounds bounds;
  Color color;
  bool found = false;
};
ShatterSource shatterSourceOf(const GameObject& target);

}  // namespace engine
