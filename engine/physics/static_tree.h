#pragma once
// A bounding-volume tree over colliders that do not move, built once and queried by the moving
// ones, so a level of a few thousand static colliders costs little while nothing moves near them.
#include <cstdint>
#include <vector>

#include "engine/physics/world_shape.h"

namespace engine {

class StaticTree {
 public:
  struct Item {
    Aabb box;
    uint32_t value;
  };

  // Replaces the contents.
  void build(std::vector<Item> items);
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

  // Calls f(value) for every item whose box overlaps `box`.
  template <class F>
  void query(const Aabb& box, F&& f) const;
  // Calls f(value, nearEnter) for every item whose box the ray enters within maxDistance;
  // `f` returns the new maxDistance (so the walk narrows as nearer hits are found).
  template <class F>
  void raycast(Vec3 origin, Vec3 dir, float maxDistance, F&& f) const;

 private:
  struct Node {
    Aabb box;
    // Leaves hold items [first, first + count); inner nodes have count 0 and their left child
    // right after them, the right child at `right`.
    uint32_t first = 0, count = 0, right = 0;
  };
  uint32_t buildNode(uint32_t first, uint32_t count);
  static bool rayHitsBox(const Aabb& b, Vec3 origin, Vec3 inv, float maxDistance);

  std::vector<Item> items_;
  std::vector<Node> nodes_;
};

template <class F>
void StaticTree::query(const Aabb& box, F&& f) const {
  if (nodes_.empty()) return;
  uint32_t stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes_[stack[--top]];
    if (!n.box.overlaps(box)) continue;
    if (n.count > 0) {
      for (uint32_t i = n.first; i < n.first + n.count; ++i)
        if (items_[i].box.overlaps(box)) f(items_[i].value);
      continue;
    }
    uint32_t self = static_cast<uint32_t>(&n - nodes_.data());
    stack[top++] = n.right;
    stack[top++] = self + 1;
  }
}

template <class F>
void StaticTree::raycast(Vec3 origin, Vec3 dir, float maxDistance, F&& f) const {
  if (nodes_.empty()) return;
  auto inverse = [](float d) { return std::fabs(d) > 1e-12f ? 1.f / d : (d >= 0 ? 1e30f : -1e30f); };
  Vec3 inv{inverse(dir.x), inverse(dir.y), inverse(dir.z)};
  uint32_t stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes_[stack[--top]];
    if (!rayHitsBox(n.box, origin, inv, maxDistance)) continue;
    if (n.count > 0) {
      for (uint32_t i = n.first; i < n.first + n.count; ++i)
        if (rayHitsBox(items_[i].box, origin, inv, maxDistance)) maxDistance = f(items_[i].value);
      continue;
    }
    uint32_t self = static_cast<uint32_t>(&n - nodes_.data());
    stack[top++] = n.right;
    stack[top++] = self + 1;
  }
}

}  // namespace engine
